// Hostile input: whatever bytes are typed on the terminal or redirected into
// standard input, the whole program neither crashes nor hangs, the terminal
// shows exactly the program's screen, no byte of the input reaches the
// terminal as a control byte, and the run ends in one of its three endings
// with status 0.
//
// ZELVARONIC_FUZZ_RUNS sets the number of streams per way of input
// (tests/run-sanitized runs many more), ZELVARONIC_FUZZ_FROM the number of the
// first: ZELVARONIC_FUZZ_FROM=n ZELVARONIC_FUZZ_RUNS=1 runs stream n alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "byte_stream_terminal.hpp"
#include "app/driver.hpp"
#include "hostile_streams.hpp"
#include "support/memory_terminal.hpp"

namespace zelvaronic {
namespace {

using testing::ByteStreamTerminal;
using testing::row_utf8;

constexpr unsigned kDefaultStreams = 400;
constexpr auto kLongestStream = std::chrono::seconds(120);

constexpr std::string_view kExitPrompt = "\r\nHit any key to return to system\r\n";
constexpr std::string_view kFarewell = "Thanks for using Zelvaronic!";

unsigned setting(const char* name, unsigned otherwise) {
    const char* text = std::getenv(name);
    if (text == nullptr) return otherwise;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return end != text && *end == '\0' ? static_cast<unsigned>(value) : otherwise;
}

// A run that never returns would hang the suite without a word on which
// stream did it: after two minutes on one stream, say which and stop.
class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_one();
        thread_.join();
    }
    void now_running(std::string what) {
        const std::lock_guard lock(mutex_);
        running_ = std::move(what);
        ++started_;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            const unsigned long seen = started_;
            if (woken_.wait_for(lock, kLongestStream, [&] { return done_ || started_ != seen; })) continue;
            std::fprintf(stderr, "No end after %lld s: %s\n", static_cast<long long>(kLongestStream.count()),
                         running_.c_str());
            std::abort();
        }
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    unsigned long started_ = 0;
    std::string running_;
    std::thread thread_;
};

enum class Ending { Farewell, FaultReport, InputPastEnd, Break, QuietEndOfInput };
constexpr std::array<const char*, 5> kEndingNames = {"farewell", "fault report", "input past end", "break",
                                                     "end of input at a key"};

// Row 25 may hold the function-key legend (Ctrl+T), which stays to the end.
bool only_row_23_written(const Screen& screen) {
    const int last = screen.function_key_legend() ? kScreenRows - 1 : kScreenRows;
    for (int row = 2; row <= last; ++row)
        if (row != 23 && !row_utf8(screen, row).empty()) return false;
    return true;
}

// The message of a fault report, "\r\n<message> in module ZELVA    at
// address XXXX:XXXX\r\n" with four upper-case hexadecimal digits each side.
std::optional<std::string> fault_message_of(std::string_view said) {
    constexpr std::string_view messages[] = {"Illegal function call", "Overflow", "Division by zero",
                                             "Input past end of file", "Type mismatch"};
    constexpr std::string_view middle = " in module ZELVA    at address ";
    if (!said.starts_with("\r\n") || !said.ends_with("\r\n")) return std::nullopt;
    said = said.substr(2, said.size() - 4);
    const std::size_t at = said.find(middle);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view message = said.substr(0, at);
    const std::string_view address = said.substr(at + middle.size());
    if (std::find(std::begin(messages), std::end(messages), message) == std::end(messages)) return std::nullopt;
    if (address.size() != 9 || address[4] != ':') return std::nullopt;
    for (std::size_t i = 0; i < address.size(); ++i)
        if (i != 4 && std::string_view("0123456789ABCDEF").find(address[i]) == std::string_view::npos)
            return std::nullopt;
    return std::string(message);
}

// How the run ended, by what the user saw. The detail is the message of a
// fault report, or why the run fits none of the endings.
struct Verdict {
    std::optional<Ending> ending;
    std::string detail;
    unsigned recovered_faults = 0;  // faults in the design cycle that the run went on after
};

// A fault in the design cycle writes its report and the run goes on: takes
// such reports off the front of what was said and counts them. A report the
// run ended with has the exit prompt after it on the console; with
// redirected input it is the last thing said and the last thing on the
// screen, just above the cursor.
unsigned take_recovered_reports(std::string& said, bool console_input, const Screen& screen) {
    unsigned recovered = 0;
    while (said.starts_with("\r\n")) {
        const std::size_t end = said.find("\r\n", 2);
        if (end == std::string::npos) break;
        const std::string report = said.substr(0, end + 2);
        const std::optional<std::string> message = fault_message_of(report);
        if (!message || *message == "Input past end of file") break;
        const std::string_view rest = std::string_view(said).substr(report.size());
        const bool last_on_screen =
            screen.row() > 1 && row_utf8(screen, screen.row() - 1) == report.substr(2, report.size() - 4);
        const bool went_on = console_input ? rest != kExitPrompt : !rest.empty() || !last_on_screen;
        if (!went_on) break;
        said.erase(0, report.size());
        ++recovered;
    }
    return recovered;
}

// The ending itself, from what was said once the recovered reports are off.
Verdict verdict_of(const ByteStreamTerminal& terminal, bool console_input, std::string said, bool farewell) {
    const Screen& screen = terminal.screen();
    if (said.empty()) {
        if (farewell) return {Ending::Farewell, {}};
        if (terminal.input_ended()) return {Ending::QuietEndOfInput, {}};
        return {std::nullopt, "the run ended silently with input left"};
    }
    // The report and the prompt are written at the terminal cursor over what
    // the rows held, so they start the rows just above where it ends.
    if (console_input) {
        if (!said.ends_with(kExitPrompt) || screen.row() < 2 ||
            !row_utf8(screen, screen.row() - 1).starts_with("Hit any key to return to system"))
            return {std::nullopt, "no exit prompt after " + testing::as_literal(said)};
        said.resize(said.size() - kExitPrompt.size());
    }
    if (said == "*Break*") {
        if (terminal.break_key_given()) return {Ending::Break, {}};
        return {std::nullopt, "*Break* without a break key"};
    }
    const std::optional<std::string> message = fault_message_of(said);
    if (!message) return {std::nullopt, "standard output " + testing::as_literal(said)};
    const int report_row = screen.row() - (console_input ? 3 : 1);
    if (report_row < 1 || !row_utf8(screen, report_row).starts_with(said.substr(2, said.size() - 4)))
        return {std::nullopt, "the fault report is not on the screen"};
    if (*message != "Input past end of file") return {Ending::FaultReport, *message};
    if (terminal.input_ended()) return {Ending::InputPastEnd, {}};
    return {std::nullopt, "input past end of file with input left"};
}

Verdict ending_of(const ByteStreamTerminal& terminal, bool console_input) {
    const Screen& screen = terminal.screen();
    if (screen.cursor_style() != CursorStyle::Restored)
        return {std::nullopt, "the terminal's own cursor was not given back at the end"};
    const bool farewell = row_utf8(screen, 23) == kFarewell && only_row_23_written(screen) &&
                          row_utf8(screen, 1).starts_with(" Zelvaronic");
    std::string said = terminal.output();
    const unsigned recovered = take_recovered_reports(said, console_input, screen);
    Verdict verdict = verdict_of(terminal, console_input, std::move(said), farewell);
    verdict.recovered_faults = recovered;
    return verdict;
}

struct Tally {
    unsigned streams = 0;
    unsigned long long bytes = 0;
    std::array<unsigned, kEndingNames.size()> endings{};
    std::map<std::string, unsigned> faults;  // by message
    unsigned recovered_faults = 0;
    unsigned reached_result = 0;
    unsigned reached_pass = 0;

    std::string summary(const char* way) const {
        std::string text = std::string("hostile input ") + way + ": " + std::to_string(streams) + " streams, " +
                           std::to_string(bytes) + " bytes; endings:";
        for (std::size_t i = 0; i < endings.size(); ++i)
            text += std::string(i ? ", " : " ") + kEndingNames[i] + " " + std::to_string(endings[i]);
        for (const auto& [message, count] : faults) text += "; " + message + " " + std::to_string(count);
        text += "; faults in the design cycle the run went on after " + std::to_string(recovered_faults);
        return text + "; reached the result screen " + std::to_string(reached_result) + ", the pass screen " +
               std::to_string(reached_pass);
    }
};

std::string rows_of(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= kScreenRows; ++row) text += "\n|" + row_utf8(screen, row);
    return text;
}

// Runs one stream; false (and a failure) when something went wrong.
bool run_stream(unsigned number, ByteStreamTerminal::Input input, Watchdog& watchdog, Tally& tally) {
    const testing::HostileStream stream = testing::hostile_stream(number);
    const bool console_input = input == ByteStreamTerminal::Input::Terminal;
    const std::string context = "stream " + std::to_string(number) + " (" + stream.shape + ", " +
                                std::to_string(stream.bytes.size()) + " bytes, " +
                                (console_input ? "typed" : "redirected") + "): " + testing::as_literal(stream.bytes);
    watchdog.now_running(context);
    ByteStreamTerminal terminal(stream.bytes, input, number);
    int status = -1;
    try {
        status = run(terminal);
    } catch (const std::exception& error) {
        ADD_FAILURE() << context << "\n" << error.what();
        return false;
    } catch (...) {
        ADD_FAILURE() << context << "\nan exception of no known type escaped the run";
        return false;
    }
    const Verdict verdict = ending_of(terminal, console_input);
    const std::optional<Ending> ending = verdict.ending;
    if (status != 0 || !terminal.problem().empty() || !ending) {
        ADD_FAILURE() << context << "\nstatus " << status << "; " << terminal.problem() << "; " << verdict.detail
                      << "\nthe screen last shown:" << rows_of(terminal.screen());
        return false;
    }
    ++tally.streams;
    tally.bytes += stream.bytes.size();
    ++tally.endings[static_cast<std::size_t>(*ending)];
    if (*ending == Ending::FaultReport) ++tally.faults[verdict.detail];
    tally.recovered_faults += verdict.recovered_faults;
    tally.reached_result += terminal.reached_result_screen();
    tally.reached_pass += terminal.reached_pass_screen();
    return true;
}

Tally run_streams(ByteStreamTerminal::Input input) {
    Watchdog watchdog;
    Tally tally;
    int failures = 0;
    const unsigned first = setting("ZELVARONIC_FUZZ_FROM", 0);
    const unsigned count = setting("ZELVARONIC_FUZZ_RUNS", kDefaultStreams);
    for (unsigned number = first; number - first < count && failures < 5; ++number)
        if (!run_stream(number, input, watchdog, tally)) ++failures;
    return tally;
}

// The streams are built to get deep into the program, and the endings
// checked must all be met, or the runs would prove little. The shares are
// what any count of streams reaches with room to spare (typed runs about 27 %
// and 24 %, redirected ones about 21 % and 19 %).
void expect_runs_went_deep(const Tally& tally) {
    if (tally.streams < kDefaultStreams) return;
    EXPECT_GE(tally.reached_result * 8, tally.streams) << "an eighth of the runs reach the result screen";
    EXPECT_GE(tally.reached_pass * 10, tally.streams) << "a tenth reach the pass screen";
    for (std::size_t ending = 0; ending < kEndingNames.size(); ++ending)
        EXPECT_GT(tally.endings[ending], 0u) << kEndingNames[ending];
}

TEST(HostileInput, BytesTypedOnTheTerminal) {
    const Tally tally = run_streams(ByteStreamTerminal::Input::Terminal);
    std::cout << tally.summary("typed") << "\n";
    expect_runs_went_deep(tally);
}

TEST(HostileInput, BytesRedirectedIntoStandardInput) {
    const Tally tally = run_streams(ByteStreamTerminal::Input::Redirected);
    std::cout << tally.summary("redirected") << "\n";
    expect_runs_went_deep(tally);
}

// The check on the bytes sent, on its own: the renderer's sequences and
// printable UTF-8 pass, anything else is named.
TEST(HostileInput, StrayBytesAreFoundInWhatIsSent) {
    const std::pair<std::string_view, bool> cases[] = {
        {"\x1b[1;1H\x1b[?25l\x1b[4 q\x1b[97;41mabc\r\n\a", false},
        {"\xc3\xa7\xe2\x94\x82\xf0\x9f\x98\x80", false},  // ç, │ and a four-byte character
        {"a\x01", true},
        {"\x7f", true},
        {std::string_view("\0", 1), true},
        {"\x1b]0;x\a", true},
        {"\x1b", true},
        {"\x1b[12", true},
        {"\x1b[1;\x01H", true},
        {"\xc2\x9b", true},  // C1 CSI
        {"\xc3", true},
        {"\xc0\xa0", true},
        {"\xed\xa0\x80", true},
        {"\x9b", true},
    };
    for (const auto& [bytes, stray] : cases)
        EXPECT_EQ(!testing::stray_byte_in(bytes).empty(), stray) << testing::as_literal(std::string(bytes));
}

}  // namespace
}  // namespace zelvaronic

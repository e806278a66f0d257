// Hostile input at a real pseudo-terminal, straight to the program: Esc
// floods, paste bursts, sequences split across reads byte by byte, random
// bytes. Every run ends in one of the program's endings, with the terminal's
// modes as they were and the cursor shown; nothing typed after a flood is
// lost. The figures (runs, bytes, the longest time from the keys typed after
// a flood to the program's answer) are printed for the record, not judged
// here: the pseudo-terminal takes a flood only as fast as the program reads
// it, so a slow decoder shows as a slow send and a late answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sys/ioctl.h>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>

#include "process_probe.hpp"
#include "pty_session.hpp"
#include "screen_texts.hpp"

namespace zelvaronic::e2e {
namespace {

using namespace texts;
using namespace std::chrono_literals;

struct Figures {
    int runs = 0;
    std::size_t bytes = 0;
    std::chrono::milliseconds longest_answer{0};
    ~Figures() {
        if (runs > 0)
            std::cout << "[ figures  ] hostile pty runs: " << runs << ", bytes sent: " << bytes
                      << ", longest answer to the keys after a flood: " << longest_answer.count() << " ms\n";
    }
};
Figures figures;

// Sends a flood and then the keys that end the run; how long from the
// flood's last byte until `answer` shows.
void flood_then(PtySession& run, const std::string& flood, const std::string& after, const char* answer) {
    ASSERT_TRUE(run.wait_for(kStudentPrompt)) << run.output();
    const std::size_t from = run.output().size();
    run.send(flood);
    // Past the Esc pause, so that the flood's last Esc is a key of its own.
    std::this_thread::sleep_for(100ms);
    const auto sent = std::chrono::steady_clock::now();
    run.send(after);
    EXPECT_TRUE(run.wait_for(answer, 60s, from)) << "no answer after the flood";
    const auto answered =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
    figures.longest_answer = std::max(figures.longest_answer, answered);
    figures.bytes += flood.size() + after.size();
    ++figures.runs;
}

// One of the endings: the normal end, the break end (status 0 both), or an
// ending signal sent when the run would not end by itself; the terminal's
// modes as before, the cursor shown again, and no sanitizer report.
void expect_an_ending(PtySession& run, std::optional<int> status) {
    ASSERT_TRUE(status.has_value()) << "still running";
    if (WIFSIGNALED(*status))
        EXPECT_EQ(WTERMSIG(*status), SIGTERM);
    else
        EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(same_modes(run.modes_now(), run.modes_before())) << "terminal modes changed by the run";
    const std::string& shown = run.output();
    const std::size_t shown_at = shown.rfind("\x1b[?25h");
    const std::size_t hidden_at = shown.rfind("\x1b[?25l");
    EXPECT_TRUE(shown_at != std::string::npos && (hidden_at == std::string::npos || hidden_at < shown_at))
        << "the cursor left hidden (wait status " << *status << "); after the last hide: "
        << ::testing::PrintToString(shown.substr(hidden_at == std::string::npos ? 0 : hidden_at, 300));
    const std::size_t report = shown.find("Sanitizer");
    EXPECT_EQ(report, std::string::npos) << shown.substr(report == std::string::npos ? 0 : report);
    EXPECT_EQ(shown.find("runtime error"), std::string::npos);
}

TEST(HostilePty, EscFloodsAreEscKeysAndTheKeysAfterThemCount) {
    for (const std::size_t size : {100'000u, 1'000'000u}) {
        SCOPED_TRACE(std::to_string(size) + " Esc bytes");
        PtySession run;
        flood_then(run, std::string(size, '\x1b'), "0\r", kFarewell);
        expect_an_ending(run, run.wait_end());
        EXPECT_EQ(run.output().find(kRedo), std::string::npos) << "the 0 typed after the flood was not read as typed";
    }
}

// A paste into the line: 255 characters are kept, the rest refused with one
// bell for the whole burst, and the line is read as typed.
TEST(HostilePty, APasteBurstFillsTheLineAndRingsOnce) {
    PtySession run;
    flood_then(run, std::string(100'000, '7'), "\r", kRedo);
    const std::size_t bells = static_cast<std::size_t>(std::count(run.output().begin(), run.output().end(), '\a'));
    EXPECT_EQ(bells, 1u);
    EXPECT_NE(run.output().find("Overflow"), std::string::npos) << "255 sevens are too large for a single";
    run.send("0\r");
    ASSERT_TRUE(run.wait_for(kFarewell));
    expect_an_ending(run, run.wait_end());
}

// Until the program has taken every byte sent and waits for more.
void until_all_read(PtySession& run) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    do {
        std::this_thread::sleep_for(20ms);
        run.take_output();
    } while (!blocked_waiting_for_input(run.pid()) && std::chrono::steady_clock::now() < deadline);
    std::this_thread::sleep_for(20ms);
    run.take_output();
}

long peak_memory_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// A flood of keys costs what it changes on the screen: a paste into the
// number entry draws the 255 characters it keeps and one bell; refused keys
// and legend toggles that cancel out draw next to nothing.
TEST(HostilePty, AFloodWritesTheNetChangeOfTheScreen) {
    PtySession run;
    ASSERT_TRUE(run.wait_for(kStudentPrompt)) << run.output();
    struct Flood {
        const char* name;
        std::string keys;
        std::size_t most_bytes;
    };
    const Flood floods[] = {{"paste of 100,000", std::string(100'000, '7'), 4096},
                            {"30,000 refused", std::string(30'000, '8'), 1024},
                            {"30,000 Ctrl+T", std::string(30'000, '\x14'), 8192}};
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.name);
        const std::size_t from = run.output().size();
        run.send(flood.keys);
        until_all_read(run);
        EXPECT_LE(run.output().size() - from, flood.most_bytes);
    }
    const std::size_t bells = static_cast<std::size_t>(std::count(run.output().begin(), run.output().end(), '\a'));
    EXPECT_LE(bells, 2u) << "a bell for each burst at most";
    ::kill(run.pid(), SIGTERM);
    run.wait_end();
}

// 20 MiB typed at the notice of a window one row short: a few KB of keys
// wait, the rest are dropped with a bell; once the window grows, what is
// drawn is the screen with those keys in it, once.
TEST(HostilePty, KeysTypedAtTheNoticeAreBounded) {
    // A sanitized build keeps freed memory a while; here it must not, so that
    // the peak is what the program holds.
    PtySession run({.rows = 24,
                    .columns = 80,
                    .environment = {"ASAN_OPTIONS=quarantine_size_mb=0"},
                    .controlling_terminal = true,
                    .in_child = {}});
    ASSERT_TRUE(run.wait_for("Enlarge it by 1 row.")) << run.output();
    until_all_read(run);
    const long memory_before = peak_memory_kib(run.pid());
    run.send(std::string(20 << 20, '7'));
    until_all_read(run);
    EXPECT_LT(peak_memory_kib(run.pid()) - memory_before, 4096) << "KiB more at the notice";
    const std::size_t from = run.output().size();
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ::ioctl(run.master(), TIOCSWINSZ, &size);
    ASSERT_TRUE(run.wait_for(kStudentPrompt, 10s, from)) << "no screen after the window grew";
    run.send("\r");
    ASSERT_TRUE(run.wait_for(kRedo, 10s, from)) << "255 sevens make no number";
    until_all_read(run);
    EXPECT_LT(run.output().size() - from, 16384u) << "bytes drawn after the window grew";
    EXPECT_LT(peak_memory_kib(run.pid()) - memory_before, 4096) << "KiB more after the window grew";
    run.send("0\r");
    ASSERT_TRUE(run.wait_for(kFarewell, 10s, from));
    expect_an_ending(run, run.wait_end());
}

// A laggy link: every byte of each key sequence in a read of its own, within
// the Esc pause. 5, then ← and Del: the line is empty again, which is 0; read
// as Esc and text, "[D[3~" would be refused.
TEST(HostilePty, SequencesSplitByteByByteAreStillKeys) {
    PtySession run;
    ASSERT_TRUE(run.wait_for(kStudentPrompt));
    run.send("5");
    for (const char byte : std::string("\x1b[D\x1b[3~")) {
        run.send(std::string(1, byte));
        std::this_thread::sleep_for(5ms);
    }
    run.send("\r");
    ASSERT_TRUE(run.wait_for(kFarewell)) << "the split keys were not read as ← and Del";
    EXPECT_EQ(run.output().find(kRedo), std::string::npos);
    ++figures.runs;
    expect_an_ending(run, run.wait_end());
}

// Random bytes wherever they lead: whatever screens they reach, the run ends
// by itself or by SIGTERM, and the terminal is left as it was.
TEST(HostilePty, RandomBytesEndInAnEnding) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::string bytes(100'000, '\0');
        // Half the runs rich in ESC and sequence bytes, the rest uniform.
        for (char& byte : bytes) {
            const unsigned value = random() % 256;
            byte = static_cast<char>(seed % 2 == 0 && value < 96 ? "\x1b[O;1~A"[value % 7] : value);
        }
        // The bytes may outlast the run, and reach the terminal it gave back.
        PtyOptions options;
        options.keep_output_at_signal_keys = true;
        PtySession run(options);
        ASSERT_TRUE(run.wait_for(kStudentPrompt));
        run.send(bytes);
        figures.bytes += bytes.size();
        ++figures.runs;
        std::optional<int> status = run.wait_end(500ms);
        if (!status) {
            ::kill(run.pid(), SIGTERM);
            status = run.wait_end(5s);
        }
        expect_an_ending(run, status);
    }
}

}  // namespace
}  // namespace zelvaronic::e2e

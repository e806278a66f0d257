// zelvaronic-key: the instructor's answer key to the exercise, every value of
// every design the selection names, in the number text the screens show.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "key/answer_key.hpp"
#include "key/columns.hpp"
#include "key/output.hpp"
#include "key/report_design.hpp"
#include "key/verify.hpp"
#include "language/language.hpp"
#include "key/roster.hpp"
#include "numeric/number_text.hpp"
#include "numeric/extended.hpp"
#include "plot/temperature_plot.hpp"

namespace {

using namespace zelvaronic;
using namespace zelvaronic::key;

// The exit statuses. A failed write and a roster line left out share 1, and input that is refused
// gives 2.
constexpr int kWriteFailed = 1;
constexpr int kLeftOut = 1;
constexpr int kBadInput = 2;

// What is written to standard output at a time: a few records, so that the
// output keeps pace with the designs and its size does not grow with them.
constexpr std::size_t kFlushAt = 64 * 1024;

// What the options come to once read and checked. For --verify only verify_file is filled in and
// the selection stays empty.
struct Request {
    Selection selection;
    Format format = Format::Text;
    CsvLocale csv_locale = CsvLocale::Plain;
    std::string plot_file;
    std::optional<Roster> roster;
    bool shared = false;
    bool report = false;  // --format report: the solution sheet
    Language language = Language::tr;
    std::string verify_file;
};

constexpr std::string_view kReportFormat = "report";
// A report is some tens of kB and the sheet is written whole: a class's worth.
constexpr std::size_t kMostReports = 200;

// The options as typed; each is read by the selection's own rules.
struct Typed {
    // The defaults are texts too, so they pass through the same parsers as typed values and can be
    // shown in the help as they stand.
    std::string students = "1-99";
    std::string flow = "both";
    std::string tube = "all";
    std::string tube_outer;
    std::string tube_inner;
    std::string velocity = "0.5";
    std::vector<std::string> corrections;
    std::string passes;
    std::string format = "text";
    std::string csv_locale = "en";
    std::string plot_file;
    std::string roster_file;
    bool shared = false;
    std::string lang = "tr";
    std::string verify_file;
    bool version = false;
};

// The length of the UTF-8 sequence at text[i], 0 when it is not one.
std::size_t utf8_length(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // A sequence cut short by the end of the text counts as none, and the test must come before
    // the loop reads the later bytes.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    return length;
}

// One line on standard error. The message may quote what was typed: a
// control character in it, C0 or C1, raw or in UTF-8, and any byte that is
// not UTF-8, is written as \xHH, never sent to the terminal.
void say(std::string_view message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.remove_suffix(1);
    std::string line = "zelvaronic-key: ";
    auto escape = [&](unsigned char byte) {
        // Room for the four characters of \xHH and the closing null.
        char text[8];
        std::snprintf(text, sizeof text, "\\x%02X", byte);
        line += text;
    };
    for (std::size_t i = 0; i < message.size();) {
        const auto byte = static_cast<unsigned char>(message[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F)
                escape(byte);
            else
                line += message[i];
            ++i;
            continue;
        }
        const std::size_t length = utf8_length(message, i);
        // The C1 controls U+0080 to U+009F are C2 80 to C2 9F in UTF-8. C2 A0, the no-break space,
        // is the first after them and passes.
        const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(message[i + 1]) <= 0x9F;
        if (length == 0 || c1) {
            // A byte that starts no sequence has length 0 but is still taken as one byte, or the
            // loop would never move past it.
            for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k)
                escape(static_cast<unsigned char>(message[i + k]));
            i += std::max<std::size_t>(length, 1);
        } else {
            line.append(message.substr(i, length));
            i += length;
        }
    }
    line += '\n';
    // The line is put together first and handed over in one call, so that its parts are not mixed
    // with other output to the terminal.
    [[maybe_unused]] const ssize_t written =
        ::write(STDERR_FILENO, line.data(), line.size());  // nowhere else to say it
}

// Every byte of text to the file descriptor; false with errno set when a write fails.
bool write_all(int fd, std::string_view text) {
    // One write may take only part of the text, so what was taken is dropped from the front and
    // the rest is tried again.
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            // A signal that interrupts the call before anything is written is no failure.
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Standard output, written a block at a time; the first failed write is
// reported once and ends the output.
class Output {
public:
    // The row writers append here directly, and flush empties it.
    std::string text;

    // After a failure this returns false without writing or reporting again. The text is cleared
    // in both cases, so the buffer does not grow.
    bool flush() {
        if (failed_) return false;
        if (!write_all(STDOUT_FILENO, text)) {
            say(std::string("cannot write the answer key: ") + std::strerror(errno));
            failed_ = true;
        }
        text.clear();
        return !failed_;
    }
    // True means go on. Below the limit nothing is written, and from there on the answer is that
    // of the write itself.
    bool flush_when_full() { return text.size() < kFlushAt || flush(); }
    // Writes what is still in the buffer, so it must be called after the last text is added, and
    // its result is the exit status.
    int status() { return flush() ? 0 : kWriteFailed; }

private:
    bool failed_ = false;
};

// Takes the option's name only to put it in front of its messages. Failures are thrown as
// BadInput, so the caller decides how to report them.
std::string read_file(const std::string& path, std::string_view option) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw BadInput(std::string(option) + ": cannot open " + path + ": " + std::strerror(errno));
    std::string text;
    char block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
    // fread gives 0 both at the end and on an error. The two must be told apart before the stream
    // is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw BadInput(std::string(option) + ": cannot read " + path);
    return text;
}

int write_stdout(std::string_view text) {
    if (write_all(STDOUT_FILENO, text)) return 0;
    say(std::string("cannot write the answer key: ") + std::strerror(errno));
    return kWriteFailed;
}

int write_file(const std::string& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        say("cannot open " + path + ": " + std::strerror(errno));
        return kWriteFailed;
    }
    // The flush brings out errors of buffered bytes, such as a full disk, while they can still be
    // told from an error in closing.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    // Closing may change errno, so the reason for a failed write is kept first.
    const int saved = errno;
    // fclose stands first in the condition so that the file is closed even when the write failed.
    if (std::fclose(file) != 0 || !written) {
        say("cannot write " + path + ": " + std::strerror(written ? errno : saved));
        return kWriteFailed;
    }
    return 0;
}

// "text, sheet, csv or json".
std::string format_list() {
    const std::span<const FormatName> names = format_names();
    std::string list;
    // The last name gets " or " in front and the middle ones a comma: with four names, indexes 1
    // and 2 take the comma and index 3 the " or ".
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i].name);
    return list;
}

Format format_named(const std::string& name) {
    for (const FormatName& known : format_names())
        if (known.name == name) return known.format;
    return Format::Text;  // the option's check has refused any other name
}

// Turns the typed texts into a checked request, throwing BadInput at the first thing refused. It
// needs the app as well as the texts, because a text alone does not tell a typed value from a
// default. Both main and selection_of_line come through here, so a reproduce line is held to the
// same limits as a command.
Request read_request(const CLI::App& app, const Typed& typed) {
    Request request;
    Selection& s = request.selection;
    if (!typed.roster_file.empty()) {
        request.roster = read_roster(read_file(typed.roster_file, "--roster"));
        // The roster's columns stand in the same header as the key's, so a shared name would make
        // two columns that cannot be told apart.
        for (const std::string& name : request.roster->columns)
            for (const Column& column : key_columns())
                if (name == column.name)
                    throw BadInput("--roster: the column '" + name + "' has the name of a column of the key");
        // The students go into the selection so that the design count below covers the roster. One
        // listed twice is added twice, as write_key makes rows for each entry.
        for (const RosterStudent& student : request.roster->students) s.students.push_back(student.student);
    } else {
        s.students = parse_students(typed.students);
    }
    s.flows = parse_flows(typed.flow);
    // The inner diameter needs no test of its own, since the two options require each other.
    if (app.count("--tube-outer") > 0)
        s.tubes = {parse_user_tube(typed.tube_outer, typed.tube_inner)};
    else
        s.tubes = parse_tubes(typed.tube);
    s.velocities = parse_velocities(typed.velocity);
    for (const std::string& text : typed.corrections) s.corrections.push_back(parse_correction(text));
    // Left unset when not typed, which makes work_out_exchanger keep the count its search found.
    if (app.count("--passes") > 0) s.passes = parse_passes(typed.passes);
    // This flag alone leads run_key to the solution sheet; the row format is not looked at then.
    request.report = typed.format == kReportFormat;
    if (request.report && request.roster) throw BadInput("--format report is for a selection, not a --roster");
    request.language = language_named(typed.lang).value_or(Language::tr);
    request.format = format_named(typed.format);
    request.csv_locale = typed.csv_locale == "tr" ? CsvLocale::Turkish : CsvLocale::Plain;
    // Asks whether the option was typed and not what it says, so an explicit en is refused with
    // another format too.
    if (app.count("--csv-locale") > 0 && request.format != Format::Csv)
        throw BadInput("--csv-locale is for --format csv");
    request.plot_file = typed.plot_file;
    request.shared = typed.shared;

    // Counted before any design is worked out. The defaults give 99 students, 2 flows, 9 tubes and
    // 1 velocity, or 1782 designs, which is over the 200 allowed for a report.
    const double designs = design_count(s);
    if (designs > static_cast<double>(kMostDesigns))
        throw BadInput("the selection has " + std::to_string(static_cast<long long>(designs)) +
                       " designs; one run makes at most " + std::to_string(kMostDesigns));
    if (request.report && designs > static_cast<double>(kMostReports))
        throw BadInput("--format report makes a report of each design, at most " + std::to_string(kMostReports) +
                       "; the selection has " + std::to_string(static_cast<long long>(designs)));
    // write_key keeps a single picture and replaces it at each row, so more than one design would
    // leave just the last.
    if (!request.plot_file.empty() && designs != 1)
        throw BadInput("--plot draws one design; the selection has " + std::to_string(static_cast<long long>(designs)));
    return request;
}

// A file name, for an option whose empty value would silently do nothing.
std::string not_empty(const std::string& value) { return value.empty() ? "a file name is needed" : ""; }

// The app keeps references to the fields of typed and fills them when it parses, so typed must
// live at least as long as the app is used.
void add_options(CLI::App& app, Typed& typed) {
    CLI::Option* students =
        app.add_option("--students", typed.students, "Student numbers: a list of numbers and ranges (1-10,45,73.5)")
            ->type_name("LIST")
            ->capture_default_str();
    app.add_option("--flow", typed.flow, "parallel, counter or both")->type_name("FLOW")->capture_default_str();
    CLI::Option* tube =
        app.add_option("--tube", typed.tube, "Catalogue tubes 1 to 9: a list of numbers and ranges, or all")
            ->type_name("LIST")
            ->capture_default_str();
    CLI::Option* outer =
        app.add_option("--tube-outer", typed.tube_outer, "Outer diameter of a tube of one's own, m")->type_name("D");
    CLI::Option* inner =
        app.add_option("--tube-inner", typed.tube_inner, "Inner diameter of a tube of one's own, m")->type_name("D");
    // Each diameter needs the other, so one alone is refused, and neither goes with a catalogue
    // tube.
    outer->needs(inner)->excludes(tube);
    inner->needs(outer)->excludes(tube);
    app.add_option("--velocity", typed.velocity, "Cold-water velocities, m/s: a list (0 is the default, 0.5)")
        ->type_name("LIST")
        ->capture_default_str();
    app.add_option("--set", typed.corrections, "Corrected data values, NAME=VALUE (Tc_in, Tc_out, Th_in, Th_out, Mc)")
        ->type_name("NAME=VALUE");
    app.add_option("--passes", typed.passes, "A pass count typed on the pass screen (default: the search's answer)")
        ->type_name("N");
    CLI::Option* roster =
        app.add_option("--roster", typed.roster_file,
                       "A class list: CSV with a school_number (or okul_no) column; each student's rows, the list's "
                       "columns in front")
            ->type_name("FILE.csv")
            ->check(not_empty)
            ->excludes(students);
    app.add_flag("--shared", typed.shared, "With --roster: only the students who share a design case")->needs(roster);
    app.add_option("--format", typed.format,
                   format_list() + "; or report: a report of each design as a student's run gives it (HTML)")
        ->type_name("FORMAT")
        ->capture_default_str()
        ->check([](const std::string& name) {
            // An empty string tells CLI11 that the value is accepted, and any other text is the
            // error. The report is let through here because it is not made by a row writer.
            if (name == kReportFormat) return std::string();
            for (const FormatName& known : format_names())
                if (known.name == name) return std::string();
            return "'" + name + "' is not " + format_list() + " or " + std::string(kReportFormat);
        });
    app.add_option("--lang", typed.lang, "The language of the report and the picture: tr or en")
        ->type_name("LANG")
        ->capture_default_str()
        ->check(CLI::IsMember({"tr", "en"}));
    app.add_option("--csv-locale", typed.csv_locale,
                   "en: \",\" between fields and a decimal point; tr: \";\" and a decimal comma")
        ->type_name("LOCALE")
        ->capture_default_str()
        ->check(CLI::IsMember({"en", "tr"}));
    app.add_option("--plot", typed.plot_file, "Write an SVG picture of the one design selected to this file")
        ->type_name("FILE.svg")
        ->check(not_empty);
    CLI::Option* verify =
        app.add_option(
               "--verify", typed.verify_file,
               "Check a report (its HTML, or pdftotext's text of its PDF): 0 genuine, 1 changed, 2 not a report")
            ->type_name("FILE")
            ->check(not_empty);
    CLI::Option* version = app.add_flag("--version", typed.version, "The program's version");
    // Runs after all options are added, so that a new one placed above is covered as well.
    // --version and --verify each stand alone, with --help left free of both.
    for (CLI::Option* option : app.get_options()) {
        const bool own = option == version || option == verify || option->get_name() == "--help";
        if (option != version && option->get_name() != "--help") version->excludes(option);
        if (!own) verify->excludes(option);
    }
}

// A reproduce line of a report read as this program reads its own options.
Selection selection_of_line(const std::string& line) {
    // The words are split at white space only. Quotes are not interpreted as a shell would, so a
    // value with a space in it becomes two words.
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty() || words.front() != "zelvaronic-key") throw BadInput("it is not a zelvaronic-key command");
    CLI::App app;
    Typed typed;
    add_options(app, typed);
    // rend() - 1 leaves out the program's name. The line "zelvaronic-key --flow both" becomes
    // "both", "--flow".
    std::vector<std::string> reversed(words.rbegin(), words.rend() - 1);  // CLI11 takes the last first
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // Help is a ParseError in CLI11 too, so a line that asks for it is refused like any other
        // that does not parse.
        throw BadInput(error.what());
    }
    return read_request(app, typed).selection;
}

// Catches BadInput itself, because run_key is called outside the try block of main. The verdict's
// status becomes the exit status.
int verify(const std::string& path) {
    std::string content;
    try {
        content = read_file(path, "--verify");
    } catch (const BadInput& error) {
        say(error.what());
        return kBadInput;
    }
    const Verdict verdict = verify_report(content, selection_of_line);
    // A file that is no report is a complaint for standard error, while a verdict on a real one is
    // the answer and goes to standard output.
    if (verdict.status == kNotAReport) {
        say(path + ": " + verdict.line);
        return verdict.status;
    }
    const int written = write_stdout(path + ": " + verdict.line + "\n");
    // A verdict that could not be written must not end in its own status, or 0 might stand for an
    // answer nobody saw.
    return written != 0 ? written : verdict.status;
}

// What a design leaves for --plot: its picture, or why there is none.
struct Picture {
    std::string svg;
    std::string refusal;
};

Picture picture_of(const DesignRow& row, Language language) {
    // The length is the last thing the picture waits for. A design for which no pass count fits
    // has finished its sizing, so it is drawn too.
    if (row.has({Stage::Sizing, step_of(&SizingResult::L_single)}))
        return {temperature_plot_svg(row.state.design, row.state.flow, row.state.sizing, language), {}};
    // Reading the fault without a test relies on the stages: a design that ends before this step
    // can only have ended in a fault.
    return {{},
            "no picture: the design ends in the fault " + std::string(fault_message(row.fault->kind)) +
                " before its length is known"};
}

// The roster's columns in front of the key's, or the key's alone.
std::vector<Field> fields_of(const Request& request) {
    std::vector<Field> fields;
    if (request.roster) {
        for (std::size_t i = 0; i < request.roster->columns.size(); ++i) {
            std::size_t widest = 0;
            // The width is that of the widest cell, measured over all students before any row is
            // written. Each student must have a cell for every column.
            for (const RosterStudent& student : request.roster->students)
                widest = std::max(widest, text_width(student.cells[i]));
            fields.push_back({request.roster->columns[i], widest, false});
        }
    }
    for (Field& field : key_fields()) fields.push_back(std::move(field));
    return fields;
}

// The rows of the whole key, each written as soon as it is worked out.
int write_key(const Request& request, Output& out, std::optional<Picture>& picture) {
    // The fields are settled before the first row, and every row must then bring its texts in the
    // same order and number.
    const std::unique_ptr<RowWriter> writer = make_writer(request.format, fields_of(request), request.csv_locale);
    const PropertyTable table = loaded_property_table();
    std::vector<std::string> texts;
    writer->begin(out.text);
    // Expects texts to hold just what comes before the key's columns. Its false, after a failed
    // write, stops for_each_design, so no more designs are worked out for an output that is gone.
    auto take = [&](const DesignRow& row) {
        if (!request.plot_file.empty()) picture = picture_of(row, request.language);
        add_row_texts(row, texts);
        writer->row(out.text, texts);
        return out.flush_when_full();
    };
    if (!request.roster) {
        for_each_design(table, request.selection, [&](const DesignRow& row) {
            // The vector is used again for each row, and add_row_texts only appends, so the last
            // row's texts must go first.
            texts.clear();
            return take(row);
        });
    } else {
        // Each student's designs, with the roster's columns in front.
        Selection one = request.selection;
        for (const RosterStudent& student : request.roster->students) {
            // Only the student is replaced; flows, tubes, velocities and corrections stay those of
            // the request.
            one.students = {student.student};
            bool going = true;
            for_each_design(table, one, [&](const DesignRow& row) {
                texts.assign(student.cells.begin(), student.cells.end());
                // for_each_design returns nothing, so the result is also kept in going, which ends
                // the loop over the students.
                return going = take(row);
            });
            if (!going) break;
        }
    }
    // Reached after a failed write as well. The closing text then goes into the buffer, but status
    // does not try to write it.
    writer->end(out.text);
    return out.status();
}

// The roster's students who share a student number, and so a design case:
// their rows of the roster with the student number in front.
int write_shared(const Request& request, Output& out) {
    // The student number is put in front under the key's own name, which read_request has refused
    // as a roster column.
    std::vector<Field> fields{{"student", kWidestNumber, true}};
    // Takes the roster's columns and drops the key's behind them. With two roster columns, fields
    // grows from 1 to 3 and then takes no more.
    for (Field& field : fields_of(request))
        if (fields.size() <= request.roster->columns.size()) fields.push_back(std::move(field));
    const std::unique_ptr<RowWriter> writer = make_writer(request.format, fields, request.csv_locale);
    writer->begin(out.text);
    std::vector<std::string> texts;
    for (const auto& group : shared_cases(*request.roster))
        for (const RosterStudent* student : group) {
            // Starts the row afresh with one text, so nothing of the row before is left.
            texts.assign(1, number_text(student->student));
            texts.insert(texts.end(), student->cells.begin(), student->cells.end());
            writer->row(out.text, texts);
        }
    writer->end(out.text);
    return out.status();
}

// Chooses between checking a report, the solution sheet, the shared list and the key, then writes
// the picture if one was made. Problems that do not stop the work are kept in status, apart from
// the result of the main output.
int run_key(const Request& request) {
    int status = 0;
    if (request.roster) {
        // Lines left out of the roster are reported but the other students still get their rows.
        // The exit status tells that the key is not complete.
        for (const RosterProblem& problem : request.roster->left_out) {
            say("line " + std::to_string(problem.line) + " of the roster: " + problem.message);
            status = kLeftOut;
        }
    }
    if (!request.verify_file.empty()) return verify(request.verify_file);
    Output out;
    std::optional<Picture> picture;
    int written = 0;
    if (request.report) {
        out.text = solution_sheet(request.selection, request.language);
        written = out.status();
        // The sheet gives back only its text, so the design is worked out again for the picture.
        // Returning false stops after the first, and read_request has made sure there is just one.
        if (!request.plot_file.empty())
            for_each_design(loaded_property_table(), request.selection, [&](const DesignRow& row) {
                picture = picture_of(row, request.language);
                return false;
            });
    } else {
        written = request.shared ? write_shared(request, out) : write_key(request, out, picture);
    }
    // The picture is written only after the main output has succeeded, and a design that has none
    // counts as a failure, as its file was asked for.
    if (written == 0 && picture) {
        if (!picture->refusal.empty()) {
            say(picture->refusal);
            status = kWriteFailed;
        } else if (write_file(request.plot_file, picture->svg) != 0) {
            status = kWriteFailed;
        }
    }
    // A failed main output comes before the lesser problems gathered in status.
    return written != 0 ? written : status;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe is a write error to report, not a signal to die of.
    std::signal(SIGPIPE, SIG_IGN);

    CLI::App app{"The answer key of the Zelvaronic exercise: every value of every design, as the screens show it.",
                 "zelvaronic-key"};
    Typed typed;
    add_options(app, typed);
    Request request;
    try {
        app.parse(argc, argv);
        // Answered before the request is read, so no selection is parsed for it.
        if (typed.version) return write_stdout("zelvaronic-key " ZELVARONIC_VERSION "\n");
        if (!typed.verify_file.empty()) {
            // The other options keep their defaults here, and skipping read_request spares
            // checking a selection that is not used.
            request.verify_file = typed.verify_file;
        } else {
            request = read_request(app, typed);
        }
    } catch (const CLI::CallForHelp&) {
        // Asking for help reaches here as an exception. It is caught ahead of ParseError, its base
        // class, so that it goes to standard output with status 0 and not out as an error.
        return write_stdout(app.help());
    } catch (const CLI::ParseError& error) {
        say(error.what());
        return kBadInput;
    } catch (const BadInput& error) {
        say(error.what());
        return kBadInput;
    }
    return run_key(request);
}

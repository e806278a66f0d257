// zelvaronic-key: the instructor's answer key to the exercise, every value of
// every design the selection names, in the number text the screens show.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "key/answer_key.hpp"
#include "key/columns.hpp"
#include "key/output.hpp"
#include "numeric/extended.hpp"
#include "plot/temperature_plot.hpp"

namespace {

using namespace zelvaronic;
using namespace zelvaronic::key;

constexpr int kWriteFailed = 1;
constexpr int kBadInput = 2;

struct Request {
    Selection selection;
    Format format = Format::Text;
    std::string plot_file;
};

// The options as typed; each is read by the selection's own rules.
struct Typed {
    std::string students = "1-99";
    std::string flow = "both";
    std::string tube = "all";
    std::string tube_outer;
    std::string tube_inner;
    std::string velocity = "0.5";
    std::vector<std::string> corrections;
    std::string passes;
    std::string format = "text";
    std::string plot_file;
};

// One line on standard error. The message may quote what was typed: a
// control character in it is written as \xHH, never sent to the terminal.
void say(std::string_view message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.remove_suffix(1);
    std::string line = "zelvaronic-key: ";
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            line += escape;
        } else {
            line += c;
        }
    }
    line += '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());  // nowhere else to say it
}

// Every byte of text to the file descriptor; false with errno set when a write fails.
bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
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
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    const int saved = errno;
    if (std::fclose(file) != 0 || !written) {
        say("cannot write " + path + ": " + std::strerror(written ? errno : saved));
        return kWriteFailed;
    }
    return 0;
}

Format format_named(const std::string& name) {
    if (name == "text") return Format::Text;
    if (name == "csv") return Format::Csv;
    if (name == "json") return Format::Json;
    throw BadInput("--format: '" + name + "' is not text, csv or json");
}

Request read_request(const CLI::App& app, const Typed& typed) {
    Request request;
    Selection& s = request.selection;
    s.students = parse_students(typed.students);
    s.flows = parse_flows(typed.flow);
    const bool own_tube = app.count("--tube-outer") > 0 || app.count("--tube-inner") > 0;
    if (own_tube) {
        if (app.count("--tube") > 0) throw BadInput("--tube cannot be given with --tube-outer and --tube-inner");
        if (app.count("--tube-outer") == 0 || app.count("--tube-inner") == 0)
            throw BadInput("a tube of one's own needs both --tube-outer and --tube-inner");
        s.tubes = {parse_user_tube(typed.tube_outer, typed.tube_inner)};
    } else {
        s.tubes = parse_tubes(typed.tube);
    }
    s.velocities = parse_velocities(typed.velocity);
    for (const std::string& text : typed.corrections) s.corrections.push_back(parse_correction(text));
    if (app.count("--passes") > 0) s.passes = parse_passes(typed.passes);
    request.format = format_named(typed.format);
    request.plot_file = typed.plot_file;

    const double designs = design_count(s);
    if (designs > static_cast<double>(kMostDesigns))
        throw BadInput("the selection has " + std::to_string(static_cast<long long>(designs)) +
                       " designs; one run makes at most " + std::to_string(kMostDesigns));
    if (!request.plot_file.empty() && designs != 1)
        throw BadInput("--plot draws one design; the selection has " + std::to_string(static_cast<long long>(designs)));
    return request;
}

void add_options(CLI::App& app, Typed& typed) {
    app.add_option("--students", typed.students, "Student numbers: a list of numbers and ranges (1-10,45,73.5)")
        ->type_name("LIST")
        ->capture_default_str();
    app.add_option("--flow", typed.flow, "parallel, counter or both")->type_name("FLOW")->capture_default_str();
    app.add_option("--tube", typed.tube, "Catalogue tubes 1 to 9: a list of numbers and ranges, or all")
        ->type_name("LIST")
        ->capture_default_str();
    app.add_option("--tube-outer", typed.tube_outer, "Outer diameter of a tube of one's own, m")->type_name("D");
    app.add_option("--tube-inner", typed.tube_inner, "Inner diameter of a tube of one's own, m")->type_name("D");
    app.add_option("--velocity", typed.velocity, "Cold-water velocities, m/s: a list (0 is the default, 0.5)")
        ->type_name("LIST")
        ->capture_default_str();
    app.add_option("--set", typed.corrections, "Corrected data values, NAME=VALUE (Tc_in, Tc_out, Th_in, Th_out, Mc)")
        ->type_name("NAME=VALUE");
    app.add_option("--passes", typed.passes, "A pass count typed on the pass screen (default: the search's answer)")
        ->type_name("N");
    app.add_option("--format", typed.format, "text, csv or json")->type_name("FORMAT")->capture_default_str();
    app.add_option("--plot", typed.plot_file, "Write an SVG picture of the one design selected to this file")
        ->type_name("FILE.svg");
    app.set_version_flag("--version", "zelvaronic-key " ZELVARONIC_VERSION);
}

int run_key(const Request& request) {
    const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const Column& column : key_columns()) list.push_back(column.name);
        return list;
    }();
    Rows rows;
    std::string picture;
    std::string no_picture;
    for_each_design(request.selection, [&](const DesignRow& row) {
        rows.push_back(row_texts(row));
        if (request.plot_file.empty()) return;
        if (row.has({Stage::Sizing, step_of(&SizingResult::L_single)}))
            picture = temperature_plot_svg(row.state.design, row.state.flow, row.state.sizing);
        else
            no_picture = "no picture: the design ends in the fault " + std::string(fault_message(row.fault->kind)) +
                         " before its length is known";
    });

    int status = 0;
    if (!request.plot_file.empty()) {
        if (!no_picture.empty()) {
            say(no_picture);
            status = kWriteFailed;
        } else {
            status = write_file(request.plot_file, picture);
        }
    }
    const int written = write_stdout(format_rows(request.format, names, rows));
    return status != 0 ? status : written;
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
        request = read_request(app, typed);
    } catch (const CLI::CallForHelp&) {
        return write_stdout(app.help());
    } catch (const CLI::CallForVersion& version) {
        return write_stdout(std::string(version.what()) + "\n");
    } catch (const CLI::ParseError& error) {
        say(error.what());
        return kBadInput;
    } catch (const BadInput& error) {
        say(error.what());
        return kBadInput;
    }
    return run_key(request);
}

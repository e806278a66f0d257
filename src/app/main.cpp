// The program on a real terminal. The terminal is put back as it was on every
// way out: the destructor here, atexit, and the signal handlers.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "app/driver.hpp"
#include "app/report_run.hpp"
#include "language/language.hpp"
#include "posix/fd_io.hpp"
#include "posix/posix_terminal.hpp"

namespace {

constexpr int kUsageStatus = 2;

// The one option: --report FILE (or --report=FILE). Nothing when the run is
// without a report; exits with a line on standard error when it is wrong.
std::optional<std::string> report_path(int argc, char** argv) {
    if (argc <= 1) return std::nullopt;
    const std::string_view first = argv[1];
    constexpr std::string_view kOption = "--report";
    if (argc == 3 && first == kOption && argv[2][0] != '\0') return std::string(argv[2]);
    if (argc == 2 && first.starts_with("--report=") && first.size() > kOption.size() + 1)
        return std::string(first.substr(kOption.size() + 1));
    std::fputs("zelvaronic: usage: zelvaronic [--report FILE.html]\n", stderr);
    std::exit(kUsageStatus);
}

// The report's file, opened before the screen is taken over so that one that
// cannot be written is refused at once. It is emptied only when written.
int open_report(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "zelvaronic: cannot write the report to %s: %s\n", path.c_str(), std::strerror(errno));
        std::exit(kUsageStatus);
    }
    return fd;
}

bool write_report(int fd, std::string_view html) {
    return ::ftruncate(fd, 0) == 0 && zelvaronic::write_all(fd, html) && ::close(fd) == 0;
}

// ZELVARONIC_LANG: "en" for the English screens; unset, empty or anything
// else is Turkish.
zelvaronic::Language chosen_language() {
    const char* name = std::getenv("ZELVARONIC_LANG");
    return zelvaronic::language_named(name != nullptr ? name : "").value_or(zelvaronic::Language::tr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::string> report_file = report_path(argc, argv);
    const int report_fd = report_file ? open_report(*report_file) : -1;
    const zelvaronic::Language language = chosen_language();
    try {
        int status = 0;
        int output_error = 0;
        zelvaronic::ReportRun report(language);
        {
            zelvaronic::PosixTerminal terminal;
            status =
                report_file ? zelvaronic::run(terminal, language, report.watch()) : zelvaronic::run(terminal, language);
            output_error = terminal.output_error();
        }
        // The report is written once the terminal is back, so that a message
        // about it stays readable.
        if (report_file && !write_report(report_fd, report.html())) {
            std::fprintf(stderr, "zelvaronic: cannot write the report to %s: %s\n", report_file->c_str(),
                         std::strerror(errno));
            return EXIT_FAILURE;
        }
        // A redirected standard output that could not take the report (a full
        // disk, say) is said once the terminal is back as it was. A pipe whose
        // reader has gone ends the run by SIGPIPE before this; with SIGPIPE
        // ignored it ends it quietly, as the pipe's other tools do.
        if (output_error == EPIPE) return EXIT_FAILURE;
        if (output_error != 0) {
            std::fprintf(stderr, "zelvaronic: standard output: %s\n", std::strerror(output_error));
            return EXIT_FAILURE;
        }
        return status;
    } catch (const std::exception& failure) {
        // No ending of the run (out of memory, say). Said only once the
        // terminal is back as it was, so that the message stays readable.
        std::fprintf(stderr, "\nzelvaronic: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}

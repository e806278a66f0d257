#include "posix/posix_terminal.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "console/cp857.hpp"
#include "posix/fd_io.hpp"
#include "posix/raw_mode.hpp"
#include "posix/signals.hpp"
#include "posix/undo_stack.hpp"
#include "vt/size_notice.hpp"

namespace zelvaronic {

namespace {

// How long the rest of a key sequence may take to follow its ESC before the
// ESC counts as the Esc key on its own, unless ESCDELAY says otherwise.
constexpr int kEscapePauseMilliseconds = 40;
constexpr int kLongestEscapePauseMilliseconds = 10'000;
constexpr long kBriefPauseNanoseconds = 200'000'000;
// How long a window too small for the screen may take to follow the request
// to grow before the notice is shown.
constexpr int kGrowthWaitMilliseconds = 250;
// Keys typed while the notice is up wait, as many as a terminal's own line
// discipline would hold; further ones are dropped with a bell.
constexpr std::size_t kMostKeysWhileSmall = 4096;
// Cancels an escape sequence cut off halfway, so that the restore after it is
// read as it stands.
constexpr std::string_view kCancelSequence = "\x18";

// ESCDELAY in milliseconds, as curses programs take it; a value that is not
// a plain number of at most 10 seconds is no setting at all.
int escape_pause_milliseconds() {
    const char* value = std::getenv("ESCDELAY");
    if (value == nullptr || *value == '\0') return kEscapePauseMilliseconds;
    int milliseconds = 0;
    for (const char* c = value; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return kEscapePauseMilliseconds;
        milliseconds = milliseconds * 10 + (*c - '0');
        if (milliseconds > kLongestEscapePauseMilliseconds) return kEscapePauseMilliseconds;
    }
    return milliseconds;
}

// The xterm request to resize the window to rows x columns, which many
// terminal emulators honour and the rest ignore.
std::string window_size_request(int rows, int columns) {
    return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(columns) + "t";
}

bool environment_is(const char* name, std::initializer_list<const char*> values) {
    const char* value = std::getenv(name);
    if (value == nullptr) return false;
    for (const char* wanted : values)
        if (std::strcmp(value, wanted) == 0) return true;
    return false;
}

std::uint8_t erase_byte_of(int fd) {
    termios modes;
    return ::tcgetattr(fd, &modes) == 0 ? modes.c_cc[VERASE] : 0x7F;
}

// A closed standard stream would be taken by the next descriptor opened (the
// signal pipe, say), and the program would wait on that for its input; on
// /dev/null it reads as no input and writes as nothing.
void open_missing_standard_streams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

// Standard output not being a terminal, the screen goes to the controlling
// terminal; O_NOCTTY so that opening it never makes it ours.
int open_controlling_terminal() { return ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC); }

// Plain text for a file or a pipe: the line breaks as they are, every other
// byte as the UTF-8 of its glyph.
std::string plain_utf8(std::string_view cp857) {
    std::string out;
    for (const char byte : cp857) {
        if (byte == '\r' || byte == '\n')
            out += byte;
        else
            out += utf8_of(kCp857Glyphs[static_cast<unsigned char>(byte)]);
    }
    return out;
}

}  // namespace

PosixTerminal::PosixTerminal() {
    open_missing_standard_streams();
    input_is_console_ = ::isatty(STDIN_FILENO) == 1;
    output_is_console_ = ::isatty(STDOUT_FILENO) == 1;
    decoder_ = KeyDecoder(erase_byte_of(STDIN_FILENO));
    if (output_is_console_) {
        draw_fd_ = STDOUT_FILENO;
    } else {
        draw_fd_ = open_controlling_terminal();
        own_draw_fd_ = draw_fd_ >= 0;
    }
    escape_pause_ = escape_pause_milliseconds();
    // Handlers before any set-up step, so that no moment is left without a
    // way back.
    signal_fd_ = install_signal_handlers();
    static const bool restore_at_exit = std::atexit(undo_all) == 0;
    (void)restore_at_exit;
    // Raw before anything waits, so that every key typed from the start is a
    // key like any other (the terminal echoes nothing, takes no Ctrl+Z).
    if (input_is_console_) enter_raw_mode(STDIN_FILENO);
    RenderOptions options = render_options();
    // Without the signals a growing window would never be seen.
    if (draw_fd_ >= 0 && signal_fd_ >= 0 && !fits_screen(options.rows, options.columns)) {
        ask_to_grow(options.rows, options.columns);
        options = render_options();
        too_small_ = !fits_screen(options.rows, options.columns);
    }
    renderer_ = Renderer(options);
    if (too_small_) pending_ = size_notice(options.rows, options.columns);
}

// Asked once, and the notice shown only if the window stays small. A window
// that did grow for the request is given its own size back at the end (not
// at a stop: the resume would find it small); one that the user grows later
// keeps the size it was given.
void PosixTerminal::ask_to_grow(int rows, int columns) {
    write_all(draw_fd_, window_size_request(kScreenRows, kScreenColumns));
    pollfd resized{signal_fd_, POLLIN, 0};
    while (::poll(&resized, 1, kGrowthWaitMilliseconds) < 0 && errno == EINTR) {}
    const RenderOptions now = render_options();
    if (now.rows == kScreenRows && now.columns == kScreenColumns)
        push_bytes_undo(draw_fd_, window_size_request(rows, columns), AtStop::Keep);
}

PosixTerminal::~PosixTerminal() {
    if (draw_fd_ >= 0) {
        // The last frame and the restore go out in one write. The restore stays
        // armed until that write is through, in case a signal cuts it short.
        if (!too_small_) renderer_.frame(pending_);
        make_restore();
        arm_restore(restore_);
        pending_ += std::string_view(restore_).substr(kCancelSequence.size());
        write_pending();
        arm_restore({});
    }
    undo_all();
    if (own_draw_fd_) ::close(draw_fd_);
}

// The drawing's undo step, armed again with each frame.
void PosixTerminal::arm_restore(std::string_view bytes) {
    if (!replace_bytes_undo(drawing_undo_, bytes)) drawing_undo_ = push_bytes_undo(draw_fd_, bytes);
}

// The drawing's modes put back, and the cursor on a line of its own for the
// shell that follows (after a break with standard output redirected, say),
// after the cancel of an escape sequence that a signal may have cut off.
void PosixTerminal::make_restore() {
    restore_.assign(kCancelSequence);
    renderer_.append_restore_sequence(restore_);
    if (restore_.size() > kCancelSequence.size() && cursor_col_ != 1) restore_ += "\r\n";
}

RenderOptions PosixTerminal::render_options() const {
    RenderOptions options;
    options.depth = environment_is("COLORTERM", {"truecolor", "24bit"}) ? ColourDepth::TrueColour : ColourDepth::Ansi16;
    const char* term = std::getenv("TERM");
    if (term != nullptr && std::strncmp(term, "linux", 5) == 0) options.shapes = CursorShapes::LinuxConsole;
    winsize size{};
    if (draw_fd_ >= 0 && ::ioctl(draw_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        options.rows = size.ws_row;
        options.columns = size.ws_col;
    }
    return options;
}

// The screens shown and the bells rung since the last look at the keyboard
// go out as one frame, the net change, and at most one bell after it, in one
// write: a flood of keys costs what it changes on the screen.
void PosixTerminal::flush() {
    if (draw_fd_ < 0) return;
    if (!too_small_) renderer_.frame(pending_);
    if (bell_due_) pending_ += '\a';
    bell_due_ = false;
    if (pending_.empty()) return;
    // Armed first: a signal may end the run while a long frame is on its way,
    // perhaps in the middle of an escape sequence.
    make_restore();
    arm_restore(restore_);
    write_pending();
    arm_restore(std::string_view(restore_).substr(kCancelSequence.size()));
}

// Every byte, or the screen the terminal shows is no longer the one the next
// frame's changes are drawn against. A terminal left non-blocking is waited
// for; an ending signal ends the program from its handler meanwhile.
void PosixTerminal::write_pending() {
    write_all(draw_fd_, pending_);  // a terminal gone shows at the next read, as its hang-up
    pending_.clear();
}

// Drawn at the next look at the keyboard. While the notice is up the
// renderer still takes every screen, so that it holds the one to draw once
// the terminal is large enough.
void PosixTerminal::show(const Screen& screen) {
    if (draw_fd_ < 0) return;
    cursor_col_ = screen.col();
    renderer_.want(screen);
}

void PosixTerminal::look_at_size() {
    if (draw_fd_ < 0) return;
    const RenderOptions options = render_options();
    renderer_.resize(options.rows, options.columns);
    pending_.clear();  // the whole screen or the notice is drawn instead
    too_small_ = signal_fd_ >= 0 && !fits_screen(options.rows, options.columns);
    pending_ = too_small_ ? size_notice(options.rows, options.columns) : renderer_.redraw();
}

void PosixTerminal::bell() {
    if (draw_fd_ >= 0 && bells_.rings(BellBurst::Clock::now())) bell_due_ = true;
}

void PosixTerminal::take_key(Key key) {
    if (!too_small_ || keys_.size() < kMostKeysWhileSmall)
        keys_.push_back(key);
    else
        bell();
}

// On the terminal the text came with the last frame. In a file or a pipe it
// is UTF-8 like the screen (the report itself is ASCII).
void PosixTerminal::write_output(std::string_view cp857) {
    if (output_is_console_ || output_error_ != 0) return;
    if (!write_all(STDOUT_FILENO, plain_utf8(cp857))) output_error_ = errno != 0 ? errno : EIO;
}

void PosixTerminal::pause_briefly() {
    flush();  // the prompt is seen during the pause
    timespec left{0, kBriefPauseNanoseconds};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {}
}

void PosixTerminal::take_signals() {
    bool size_may_differ = false;
    for (SignalEvents events; (events = take_signal_events()).any();) {
        for (int i = 0; i < events.breaks; ++i) keys_.push_back(Key::ctrl_break());
        if (events.stop) {
            stop_process();
            events.continued = true;
        }
        if (events.continued) redo_after_stop();
        size_may_differ = size_may_differ || events.continued || events.resized;
    }
    // Redrawn whole after a stop too: the terminal has been used meanwhile.
    if (size_may_differ) look_at_size();
}

void PosixTerminal::read_input() {
    char buffer[512];
    const ssize_t got = read_some(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // left non-blocking; poll again
    // A terminal that reads as ended has been hung up (the window closed):
    // the same ending as its SIGHUP, whichever comes first.
    if (got <= 0 && input_is_console_) end_by_signal(SIGHUP);
    if (got <= 0) {
        input_ended_ = true;
        return;
    }
    if (input_is_console_) {
        decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
        while (const auto key = decoder_.next()) take_key(*key);
    } else {
        // Redirected input is typed text, byte for byte; no sequences in it.
        for (ssize_t i = 0; i < got; ++i) {
            const auto byte = static_cast<std::uint8_t>(buffer[i]);
            take_key(Key::character(byte == 0 ? 254 : byte));
        }
    }
}

std::optional<Key> PosixTerminal::next_key(bool wait) {
    for (;;) {
        take_signals();
        // Keys typed while the notice is up wait until the screen is back.
        if (!too_small_) {
            if (!keys_.empty()) {
                const Key key = keys_.front();
                keys_.pop_front();
                return key;
            }
            if (input_ended_) return Key::end_of_input();
        }
        // Redirected input always has a next byte or its end, so it is waited
        // for even by a poll.
        int timeout = -1;
        if (decoder_.waiting())
            timeout = escape_pause_;
        else if (!wait && (input_is_console_ || too_small_))
            timeout = 0;
        flush();
        pollfd watched[2] = {{input_ended_ ? -1 : STDIN_FILENO, POLLIN, 0}, {signal_fd_, POLLIN, 0}};
        const int ready = ::poll(watched, signal_fd_ >= 0 ? 2 : 1, timeout);
        if (ready < 0) {
            if (errno != EINTR) input_ended_ = true;
            continue;
        }
        if (ready == 0) {
            if (!decoder_.waiting()) return std::nullopt;
            decoder_.expire();
            while (const auto key = decoder_.next()) take_key(*key);
            continue;
        }
        if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) read_input();
    }
}

}  // namespace zelvaronic

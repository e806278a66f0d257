#include "console/console.hpp"

#include <optional>

#include "console/edit_keys.hpp"
#include "console/entry_echo.hpp"
#include "console/entry_line.hpp"
#include "numeric/number_syntax.hpp"

namespace zelvaronic {

namespace {

// Where the end-of-input fault is placed in the fault report.
constexpr FaultLocation kInputPastEndAt{0x0020, 3};

constexpr std::string_view kRedo = "Redo from start";
constexpr std::string_view kBreak = "*Break*";
constexpr std::string_view kExitPrompt = "Hit any key to return to system";
constexpr std::string_view kLineBreak = "\r\n";

void put_chars(Screen& screen, std::string_view text) {
    for (const char byte : text) screen.put_char(static_cast<std::uint8_t>(byte));
}

}  // namespace

Console::Console(TerminalPort& port) : port_(port) {
    // The bell must not overtake what is on the screen.
    screen.set_bell_handler([this] {
        present();
        port_.bell();
    });
}

void Console::present() { port_.show(screen); }

void Console::tell_wait() {
    if (wait_watcher_) wait_watcher_(screen);
}

std::optional<float> Console::read_number(std::string_view prompt) {
    for (;;) {
        put_chars(screen, prompt);
        const std::optional<std::string> line = edit_line();
        if (!line) return std::nullopt;
        const std::string& text = *line;
        screen.new_line();
        try {
            const ScanResult scanned = scan_number(text, 0);
            if (scanned.stop == text.size()) return scanned.value;
        } catch (const RunTimeFault& fault) {
            if (fault.kind != FaultKind::Overflow && fault.kind != FaultKind::TypeMismatch) throw;
            screen.new_line();
            put_chars(screen, fault_message(fault.kind));
        }
        screen.new_line();
        put_chars(screen, kRedo);
        screen.new_line();
    }
}

std::optional<std::string> Console::edit_line() {
    EntryLine line;
    EntryEcho echo(screen);
    tell_wait();
    for (;;) {
        echo.place_cursor(line.cursor(), line.text().size());
        const Key key = wait_for_entry_key(line.insert_mode());
        const std::size_t old_length = line.text().size();
        std::optional<std::size_t> changed;
        bool refused = false;
        switch (edit_action(key)) {
            case EditAction::Type: changed = line.type(key.code, &refused); break;
            case EditAction::Enter: return line.text();
            case EditAction::Backspace: changed = line.backspace(); break;
            case EditAction::Delete: changed = line.delete_at_cursor(); break;
            case EditAction::EraseAll: changed = line.erase_all(); break;
            case EditAction::EraseToEnd: changed = line.erase_to_end(); break;
            case EditAction::Home: line.home(); break;
            case EditAction::End: line.end(); break;
            case EditAction::Left: line.left(); break;
            case EditAction::Right: changed = line.right(&refused); break;
            case EditAction::WordLeft: line.word_left(); break;
            case EditAction::WordRight: line.word_right(); break;
            case EditAction::ToggleInsert: line.toggle_insert(); break;
            case EditAction::Tab: changed = line.tab(&refused); break;
            case EditAction::ToggleLegend: screen.set_function_key_legend(!screen.function_key_legend()); break;
            case EditAction::Ignore: break;
            case EditAction::Beep: screen.beep(); break;
            case EditAction::Break:
                echo.place_cursor(line.text().size(), line.text().size());
                break_program();
                return std::nullopt;
            case EditAction::EndOfInput:
                end_with_fault({FaultKind::InputPastEnd, kInputPastEndAt});
                return std::nullopt;
        }
        if (changed) echo.redraw(line.text(), *changed, old_length);
        if (refused) screen.beep();
    }
}

// The cursor shows only while the entry waits for a key.
Key Console::wait_for_entry_key(bool insert_mode) {
    screen.set_cursor_style(insert_mode ? CursorStyle::Insert : CursorStyle::Overwrite);
    present();
    std::optional<Key> key;
    while (!key) key = port_.next_key(true);
    screen.set_cursor_style(CursorStyle::Hidden);
    return *key;
}

std::optional<std::string> Console::wait_key() { return next_key_text(false); }

std::optional<std::string> Console::read_key() { return next_key_text(true); }

// A character key as its one character, a cursor or function key as character
// 0 and its scan code (or not at all); Ctrl+Break does not end the wait.
std::optional<std::string> Console::next_key_text(bool with_extended) {
    present();
    tell_wait();
    for (;;) {
        const std::optional<Key> key = port_.next_key(true);
        if (!key) continue;
        switch (key->kind) {
            case Key::Kind::Character: return std::string(1, static_cast<char>(key->code));
            case Key::Kind::Extended:
                if (with_extended) return std::string{'\0', static_cast<char>(key->code)};
                break;
            case Key::Kind::EndOfInput: ending_ = Ending::Normal; return std::nullopt;
            case Key::Kind::Break: break;
        }
    }
}

void Console::finish() {
    screen.set_cursor_style(CursorStyle::Restored);
    present();
    tell_wait();
}

void Console::break_program() {
    discard_typed_keys();
    write_plain(kBreak);
    exit_prompt();
    ending_ = Ending::Break;
}

Ending Console::end_with_fault(const RunTimeFault& fault) {
    write_fault_report(fault);
    exit_prompt();
    ending_ = Ending::Fault;
    return ending_;
}

void Console::write_fault_report(const RunTimeFault& fault) { write_plain(fault_report(fault)); }

// Plain characters at the terminal cursor, bypassing the view rows. On the
// console they go into the screen model, the one place that knows how they
// wrap and scroll, and reach the terminal with the next frame; the port takes
// them as the text of standard output in any case.
void Console::write_plain(std::string_view bytes) {
    screen.set_cursor_style(CursorStyle::Hidden);
    if (port_.output_is_console()) screen.write_plain(bytes);
    present();
    port_.write_output(bytes);
}

void Console::discard_typed_keys() {
    // Redirected input has no type-ahead; draining it could wait on a pipe.
    if (!port_.input_is_console()) return;
    for (;;) {
        const std::optional<Key> key = port_.next_key(false);
        if (!key || key->kind == Key::Kind::EndOfInput) return;
    }
}

void Console::exit_prompt() {
    if (!port_.input_is_console() || !port_.output_is_console()) return;
    write_plain(kLineBreak);
    write_plain(kExitPrompt);
    port_.pause_briefly();
    discard_typed_keys();
    present();
    tell_wait();
    // Any key ends the wait, the break key included.
    std::optional<Key> key;
    while (!key) key = port_.next_key(true);
    write_plain(kLineBreak);
}

}  // namespace zelvaronic

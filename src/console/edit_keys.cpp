/*
 * Turns one key press into one edit action. The kind of key is looked at first, because character
 * codes and scan codes share numbers: 83 is the letter S as a character but Delete as a scan code.
 * Each sort then has its own table. Nothing here keeps state, so the same key gives the same
 * action whatever the line holds.
 */
#include "console/edit_keys.hpp"

namespace zelvaronic {

namespace {

EditAction character_action(std::uint8_t code) {
    if (code >= 32) return EditAction::Type;  // 127 (Ctrl+Backspace) included
    // clang-format off
    switch (code) {
        // These control codes go into the text like any letter; 0, 7, 12, 30 and 31 have no case
        // here and beep.
        case 1: case 4: case 15: case 16: case 17: case 19:
        case 22: case 23: case 24: case 25: case 26:
            return EditAction::Type;
        case 2: return EditAction::WordLeft;       // Ctrl+B
        case 3: return EditAction::Break;          // Ctrl+C
        case 5: return EditAction::EraseToEnd;     // Ctrl+E
        case 6: return EditAction::WordRight;      // Ctrl+F
        case 8: return EditAction::Backspace;
        case 9: return EditAction::Tab;
        // With 10 ignored, a CR LF pair gives one Enter, from code 13, and nothing for its second
        // byte.
        case 10: return EditAction::Ignore;        // Ctrl+Enter
        case 11: return EditAction::Home;          // Ctrl+K
        case 13: return EditAction::Enter;
        case 14: return EditAction::End;           // Ctrl+N
        case 18: return EditAction::ToggleInsert;  // Ctrl+R
        case 20: return EditAction::ToggleLegend;  // Ctrl+T
        case 21: return EditAction::EraseAll;      // Ctrl+U
        case 27: return EditAction::EraseAll;      // Esc
        case 28: return EditAction::Right;         // Ctrl+backslash
        case 29: return EditAction::Left;          // Ctrl+]
        default: return EditAction::Beep;          // Ctrl+G, Ctrl+L and the like
    }
    // clang-format on
}

EditAction extended_action(std::uint8_t scan_code) {
    if (scan_code >= scan::F1 && scan_code <= scan::F10) return EditAction::Ignore;
    // clang-format off
    switch (scan_code) {
        // 133 and 134 lie apart from the 59 to 68 run, so the range test above misses them.
        case scan::F11: case scan::F12: return EditAction::Ignore;
        case scan::Home: return EditAction::Home;
        case scan::End: return EditAction::End;
        case scan::Left: return EditAction::Left;
        case scan::Right: return EditAction::Right;
        case scan::CtrlLeft: return EditAction::WordLeft;
        case scan::CtrlRight: return EditAction::WordRight;
        case scan::CtrlEnd: return EditAction::EraseToEnd;
        case scan::Insert: return EditAction::ToggleInsert;
        case scan::Delete: return EditAction::Delete;
        default: return EditAction::Beep;
    }
    // clang-format on
}

}  // namespace

EditAction edit_action(Key key) {
    switch (key.kind) {
        case Key::Kind::Character: return character_action(key.code);
        case Key::Kind::Extended: return extended_action(key.code);
        case Key::Kind::Break: return EditAction::Break;
        case Key::Kind::EndOfInput: return EditAction::EndOfInput;
    }
    // Reached only when kind holds a value outside the four enumerators; without it the function
    // could run off its end.
    return EditAction::Beep;
}

}  // namespace zelvaronic

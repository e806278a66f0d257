#pragma once
// What a key does while a number line is being typed.

#include "console/terminal_port.hpp"

namespace zelvaronic {

enum class EditAction {
    Type,  // the key's character goes into the text
    Enter,
    Backspace,
    Delete,
    EraseAll,
    EraseToEnd,
    Home,
    End,
    Left,
    Right,
    WordLeft,
    WordRight,
    ToggleInsert,
    Tab,
    ToggleLegend,
    Break,
    Ignore,
    Beep,
    EndOfInput,
};

EditAction edit_action(Key key);

}  // namespace zelvaronic

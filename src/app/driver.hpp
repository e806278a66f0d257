#pragma once

#include <functional>

#include "console/console.hpp"
#include "language/language.hpp"
#include "model/state.hpp"

namespace zelvaronic {

// Told of every design once it is sized, just before its result screen: the
// web page draws its picture beside the screen.
using DesignSized = std::function<void(const ProgramState&)>;

// What a run tells as it goes, beside its screens: the report keeps every
// screen the run waited at and every design tried, each with the state then;
// the web page shows a sized design's picture until the design fails or the
// next student number is asked for.
struct RunWatch {
    DesignSized design_sized;
    std::function<void(const ProgramState&, const RunTimeFault&)> design_failed;
    std::function<void(const Screen&, const ProgramState&)> waited;
    std::function<void()> student_asked;
};

// The whole run, from the title bar to one of the three endings, with the
// screens in the language given. Returns the exit status, which is 0 for
// every ending.
int run(TerminalPort& port, Language language = Language::tr, const RunWatch& watch = {});

// Start-up and the main loop over student numbers, up to the ending. A fault
// in the design cycle is shown with a hint and the session goes on; a fault
// anywhere else leaves it as a RunTimeFault.
Ending drive(Console& console, ProgramState& state, Language language = Language::tr, const RunWatch& watch = {});

}  // namespace zelvaronic

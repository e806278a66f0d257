#pragma once
// Texts the sessions wait for before they look at a screen: each marks the
// point where the program has finished a screen and waits for the student.
// They are read, by name, from golden/screen-texts.txt, which the session
// files and the page's runner read too.

#include <string_view>

namespace zelvaronic::e2e {

// The text of that name in golden/screen-texts.txt; throws for a name not there.
const char* screen_text(std::string_view name);

namespace texts {

inline const char* const kStudentPrompt = screen_text("student-prompt");
inline const char* const kDataScreen = screen_text("data-screen");
inline const char* const kPropertyScreen = screen_text("property-screen");
inline const char* const kFlowMenu = screen_text("flow-menu");
inline const char* const kTubeMenu = screen_text("tube-menu");
inline const char* const kVelocityPrompt = screen_text("velocity-prompt");
inline const char* const kResultScreen = screen_text("result-screen");
inline const char* const kPassScreen = screen_text("pass-screen");
inline const char* const kFarewell = screen_text("farewell");
inline const char* const kRedo = screen_text("redo");
inline const char* const kExitPrompt = screen_text("exit-prompt");
inline const char* const kBreak = screen_text("break");
inline const char* const kFaultFooter = screen_text("fault-footer");

}  // namespace texts
}  // namespace zelvaronic::e2e

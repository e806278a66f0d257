#pragma once
// A golden session written once, as data: golden/<session>/session.txt, read
// here for the real terminal and by tests/web/support/session-file.mjs for
// the page. A line is words: a bare word, or a text in double quotes with the
// escapes \r \n \t \e \\ \". Blank lines and lines starting with '#' are
// comments; those right above an `expect` head its fixture when it is made.
//
// How the run is set up (before the first step, in any order):
//   terminal-only          the page cannot run it (redirections, pipes)
//   input "BYTES"          the bytes are in the file `keys` in the run's folder
//   start [NAME] "SHELL"   the shell text that starts the program, {program}
//                          standing for it; several: the session runs once
//                          for each, under each NAME. None: {program} alone.
// The steps, in order:
//   type "TEXT"            types the characters
//   enter "TEXT"           types them and presses Enter
//   press KEY              a key by its tmux name: Enter, Escape, Left, DC, C-c...
//   wait TEXT-NAME         until the text is on the screen
//   answer TEXT-NAME "T"   wait, then enter
//   expect STEP TEXT-NAME  wait, then the screen must be <golden>/<session>/STEP.screen
//   settle                 until the program waits for a key
//   bell rang|silent       (once settled) whether the bell has rung so far
//   exit STATUS            the run ends with that status, the terminal modes as before
//   report-file FILE "M"   FILE in the run's folder holds exactly the report of M
// TEXT-NAME names a line of <golden>/screen-texts.txt (NAME "TEXT"), so the
// same session replays against a golden set in another language.

#include <map>
#include <string>
#include <vector>

namespace zelvaronic::e2e {

struct SessionStep {
    int line = 0;  // in the session file, for messages
    std::string verb;
    std::vector<std::string> words;  // after the verb, quotes and escapes undone
    std::string comment;             // the comment lines right above it
};

struct SessionStart {
    std::string name;        // empty for a session started one way only
    std::string invocation;  // for ProgramRun
};

struct SessionScript {
    std::string name;  // the folder's name
    bool terminal_only = false;
    std::string input;
    std::vector<SessionStart> starts;  // at least one
    std::vector<SessionStep> steps;
};

// Throws std::runtime_error naming the file and line of anything it cannot read.
SessionScript read_session_script(const std::string& path);

// <golden>/screen-texts.txt: name to text.
std::map<std::string, std::string> read_screen_texts(const std::string& golden);

// The sessions under a golden folder: its subfolders holding a session.txt, sorted.
std::vector<std::string> session_names(const std::string& golden);

}  // namespace zelvaronic::e2e

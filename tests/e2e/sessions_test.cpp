// The golden sessions, each replayed from its script (golden/<session>/
// session.txt) in a real terminal as a student would type it, every screen
// where it waits compared cell by cell (text and colours) with its fixture.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "golden_screen.hpp"
#include "program_run.hpp"
#include "session_script.hpp"

namespace zelvaronic::e2e {
namespace {

std::string script_path(const std::string& session) { return golden_directory() + "/" + session + "/session.txt"; }

void replace_all(std::string& text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// One start of a session, its screens compared with those of the same session
// under `golden`. `wrap` stands around {program} in the start's shell text.
void replay(const SessionScript& script, const SessionStart& start, const std::string& golden,
            const std::string& wrap = "{program}") {
    const auto texts = read_screen_texts(golden);
    auto text = [&](const std::string& name) {
        const auto found = texts.find(name);
        if (found == texts.end()) throw std::runtime_error("no text " + name + " in " + golden + "/screen-texts.txt");
        return found->second;
    };
    std::string invocation = start.invocation;
    replace_all(invocation, "{program}", wrap);
    if (!script.input.empty()) invocation = "printf '%s' " + shell_quote(script.input) + " > keys && " + invocation;

    ProgramRun run(script.name, invocation, {}, golden);
    for (const SessionStep& step : script.steps) {
        if (run.failed()) return;
        SCOPED_TRACE(script_path(script.name) + ":" + std::to_string(step.line));
        const auto& words = step.words;
        if (step.verb == "type") {
            run.type(words[0]);
        } else if (step.verb == "enter") {
            run.enter(words[0]);
        } else if (step.verb == "press") {
            run.press(words[0]);
        } else if (step.verb == "wait") {
            run.wait_text(text(words[0]));
        } else if (step.verb == "answer") {
            run.answer(text(words[0]), words[1]);
        } else if (step.verb == "expect") {
            // A fixture keeps its heading; a new one takes the comment above the step.
            const bool made = std::filesystem::exists(golden + "/" + script.name + "/" + words[0] + ".screen");
            run.expect(words[0], text(words[1]), made ? "" : step.comment);
        } else if (step.verb == "settle") {
            run.wait_until_reading_keys();
        } else if (step.verb == "bell") {
            run.wait_until_reading_keys();
            EXPECT_EQ(run.bell_rang(), words[0] == "rang") << "the bell " << (run.bell_rang() ? "rang" : "never rang");
        } else if (step.verb == "exit") {
            run.expect_normal_exit(std::stoi(words[0]));
        } else if (step.verb == "report-file") {
            const std::string written = run.read_file(words[0]);
            EXPECT_TRUE(std::regex_match(written, std::regex(report_pattern(words[1]))))
                << words[0] << " held: " << ::testing::PrintToString(written);
        }
    }
}

// A session started one of its ways, compared with the fixtures under
// `golden`; `problem` when its script cannot be read.
struct SessionRun {
    std::string golden;
    std::string wrap;  // around {program}: how the language is chosen
    std::string session;
    std::string start;
    std::string problem;
};

// Every session scripted here, for the fixtures under `golden`: these, or
// another set of the same sessions.
std::vector<SessionRun> every_session_run(const std::string& golden, const std::string& wrap = "{program}") {
    std::vector<SessionRun> runs;
    for (const std::string& session : session_names(golden_directory())) {
        try {
            for (const SessionStart& start : read_session_script(script_path(session)).starts)
                runs.push_back({golden, wrap, session, start.name, ""});
        } catch (const std::exception& problem) {
            runs.push_back({golden, wrap, session, "", problem.what()});
        }
    }
    return runs;
}

std::string test_name(const SessionRun& run) {
    std::string name = run.start.empty() ? run.session : run.session + "-" + run.start;
    for (auto& c : name)
        if (c == '-') c = '_';
    return name;
}

void PrintTo(const SessionRun& run, std::ostream* out) { *out << test_name(run); }

class GoldenSession : public ::testing::TestWithParam<SessionRun> {};

TEST_P(GoldenSession, ShowsTheScreensOfItsFixtures) {
    const SessionRun& run = GetParam();
    ASSERT_EQ(run.problem, "");
    const SessionScript script = read_session_script(script_path(run.session));
    for (const SessionStart& start : script.starts)
        if (start.name == run.start) replay(script, start, run.golden, run.wrap);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenSession, ::testing::ValuesIn(every_session_run(golden_directory())),
                         [](const auto& info) { return test_name(info.param); });

// The same sessions with the English screens, against their own fixtures.
INSTANTIATE_TEST_SUITE_P(English, GoldenSession,
                         ::testing::ValuesIn(every_session_run(english_golden_directory(),
                                                               "ZELVARONIC_LANG=en {program}")),
                         [](const auto& info) { return test_name(info.param); });

// With COLORTERM=truecolor the program draws the palette as RGB; the screens
// must still read back as the same PC colours.
TEST(GoldenSession, TrueColourShowsTheSamePalette) {
    const SessionScript script = read_session_script(script_path("student-45"));
    replay(script, script.starts.front(), golden_directory(), "COLORTERM=truecolor {program}");
}

// Each golden folder is a session's, and each of its screens is one that its
// session expects: no fixture is left that nothing compares.
TEST(GoldenSession, EveryFixtureIsExpectedByItsSession) {
    for (const auto& folder : std::filesystem::directory_iterator(golden_directory())) {
        if (!folder.is_directory()) continue;
        const std::string session = folder.path().filename().string();
        ASSERT_TRUE(std::filesystem::exists(folder.path() / "session.txt")) << session << " has no session.txt";
        std::set<std::string> expected;
        for (const SessionStep& step : read_session_script(script_path(session)).steps)
            if (step.verb == "expect") expected.insert(step.words[0]);
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            if (file.path().extension() != ".screen") continue;
            EXPECT_TRUE(expected.count(file.path().stem().string()))
                << session << "/" << file.path().filename().string() << " is expected by no step";
        }
    }
}

// A fault in the design cycle leaves no trace: the design after it is the one
// a run without the fault shows.
TEST(GoldenSession, TheResultAfterAFaultIsTheResultWithoutIt) {
    EXPECT_EQ(read_fixture(golden_directory() + "/fault-then-redesign/03-result-screen.screen"),
              read_fixture(golden_directory() + "/student-30/01-result-screen.screen"));
}

}  // namespace
}  // namespace zelvaronic::e2e

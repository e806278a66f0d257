#include "screens/pass_screen.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

struct PassRun {
    PassRun() {
        console.screen.set_view_rows(2, 25);
        take_design_utf8(state, kCounterFlowTube5, "Zıt yönlü akış", "1 ½\"");
    }
    RecordingTerminal terminal;
    Console console{terminal};
    ProgramState state = student_45_state();
};

// The pass screen from its first row, as the reference values make it.
std::vector<std::string> pass_screen_rows(Expected v) {
    return {
        "",
        "",
        "Minimum geçiş sayısı......:" + item_of(v, "n_pass"),
        "L/D oranı.................:" + item_of(v, "LD") + "  (3 ila 6 arasında olmalı!)",
        "Yeni eşanjör boyu.........:" + item_of(v, "L_n") + "m",
        "Yeni ayna çapı............:" + item_of(v, "D_n") + "m",
        "",
        "Manuel giriş için ENTER, yeni giriş için diğer bir tuşa basınız...",
    };
}

void expect_rows_from(const Screen& screen, int first_row, const std::vector<std::string>& rows) {
    int row = first_row;
    for (std::string text : rows) {
        text.erase(text.find_last_not_of(' ') + 1);
        EXPECT_EQ(row_utf8(screen, row), text) << "row " << row;
        ++row;
    }
}

void expect_view_cleared(const Screen& screen) {
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(row_utf8(screen, row), "") << "row " << row;
    EXPECT_EQ(screen.row(), 2);
    EXPECT_EQ(screen.col(), 1);
}

constexpr const char* kManualPrompt = "Manuel giriş için ENTER";

TEST(PassSearch, ShowsTheSmallestFittingPassCountAndReturnsOnAnotherKey) {
    PassRun run;
    run.console.screen.put_text("left over", Separator::None);
    run.terminal.type("x");
    pass_search(run.console, run.state);
    const Screen& shown = run.terminal.last_frame_with(9, kManualPrompt);
    expect_rows_from(shown, 2, pass_screen_rows(kCounterFlowTube5Passes));
    EXPECT_EQ(run.state.passes.n_pass, 6.0f);
    EXPECT_EQ(run.state.passes.LD_min, 3.0f);
    EXPECT_EQ(run.state.passes.LD_max, 6.0f);
    EXPECT_EQ(run.state.key, "x");
    expect_view_cleared(run.console.screen);
}

TEST(PassSearch, EnterLetsTheStudentTryAPassCountBelowItsPrompt) {
    PassRun run;
    run.terminal.type("\r4\rx");
    pass_search(run.console, run.state);
    const Screen& shown = run.terminal.last_frame_with(11, kManualPrompt);
    EXPECT_EQ(row_utf8(shown, 2), " 6 'den büyük bir geçiş sayısı girin!");
    EXPECT_EQ(row_utf8(shown, 3), ">4");
    expect_rows_from(shown, 4, pass_screen_rows(kCounterFlowTube5FourPasses));
    EXPECT_EQ(run.state.passes.n_pass, 4.0f);
    expect_view_cleared(run.console.screen);
}

// A count of 0 or less has no geometry: the prompt comes again on the next
// row instead of a division by zero or the root of a negative number.
TEST(PassSearch, CountOfZeroOrLessIsAskedAgain) {
    PassRun run;
    run.terminal.type("\r0\r-2\r\r4\rx");
    pass_search(run.console, run.state);
    const Screen& shown = run.terminal.last_frame_with(14, kManualPrompt);
    EXPECT_EQ(row_utf8(shown, 2), " 6 'den büyük bir geçiş sayısı girin!");
    EXPECT_EQ(row_utf8(shown, 3), ">0");
    EXPECT_EQ(row_utf8(shown, 4), ">-2");
    EXPECT_EQ(row_utf8(shown, 5), ">");
    EXPECT_EQ(row_utf8(shown, 6), ">4");
    expect_rows_from(shown, 7, pass_screen_rows(kCounterFlowTube5FourPasses));
}

TEST(PassSearch, EachEnterStartsFromTheLastCount) {
    PassRun run;
    run.terminal.type("\r4\r\r2.5\rx");
    pass_search(run.console, run.state);
    const Screen& shown = run.terminal.last_frame_with(11, kManualPrompt);
    EXPECT_EQ(row_utf8(shown, 2), " 4 'den büyük bir geçiş sayısı girin!");
    EXPECT_EQ(row_utf8(shown, 3), ">2.5");
    EXPECT_EQ(row_utf8(shown, 6), "Minimum geçiş sayısı......: 2.5");
}

struct NoFitCase {
    const char* name;
    float A;
};

// Strict bounds: a ratio of exactly 6 or exactly 3 does not fit; a single-pass
// ratio of about 7.5 drops below 3 at two passes. The session goes on.
TEST(PassSearch, NoFittingCountIsReportedAndTheSessionGoesOn) {
    const NoFitCase cases[] = {
        {"ratio 7.5", 2.015f},
        {"ratio exactly 6", value_of(kAreaAtRatio, "six")},
        {"ratio exactly 3", value_of(kAreaAtRatio, "three")},
    };
    for (const NoFitCase& c : cases) {
        SCOPED_TRACE(c.name);
        PassRun run;
        run.state.sizing.A = c.A;
        run.terminal.type("k");
        pass_search(run.console, run.state);
        const Screen& shown = run.terminal.last_frame_with(2, "Unknown error");
        EXPECT_EQ(row_utf8(shown, 2), "Unknown error, please report!");
        EXPECT_EQ(row_utf8(shown, 3), "Devam etmek için bir tuşa basınız...");
        EXPECT_EQ(row_utf8(shown, 4), "");
        EXPECT_EQ(run.state.key, "k");
        EXPECT_EQ(run.terminal.keys_left(), 0u);
        expect_view_cleared(run.console.screen);
    }
}

TEST(PassSearch, SingleRatioOf12FitsAtTwoPasses) {
    PassRun run;
    run.state.sizing.A = 3.224f;
    run.terminal.type("x");
    pass_search(run.console, run.state);
    const Screen& shown = run.terminal.last_frame_with(9, kManualPrompt);
    EXPECT_EQ(row_utf8(shown, 4), "Minimum geçiş sayısı......: 2");
    EXPECT_GT(run.state.passes.LD, 4.2f);
    EXPECT_LT(run.state.passes.LD, 4.3f);
}

}  // namespace
}  // namespace zelvaronic::testing

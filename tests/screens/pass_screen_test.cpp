#include "screens/pass_screen.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "model/passes.hpp"
#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

const ScreenTexts& kTurkish = screen_texts(Language::tr);

struct PassRun {
    PassRun() {
        console.screen.set_view_rows(2, 25);
        console.screen.clear_view();
    }
    RecordingTerminal terminal;
    Console console{terminal};
};

// The pass choice of the reference values.
PassChoice pass_choice(Expected v) {
    return {value_of(v, "n_pass"), value_of(v, "L_n"), value_of(v, "D_n"), value_of(v, "LD"), 3, 6};
}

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
    for (const std::string& text : rows) {
        EXPECT_EQ(row_utf8(screen, row), trimmed(text)) << "row " << row;
        ++row;
    }
}

void expect_view_cleared(const Screen& screen) {
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(row_utf8(screen, row), "") << "row " << row;
    EXPECT_EQ(screen.row(), 2);
    EXPECT_EQ(screen.col(), 1);
}

constexpr const char* kManualPrompt = "Manuel giriş için ENTER";

TEST(PassScreen, ShowsTheCountItsRatioAndGeometryAndAnotherKeyClearsTheView) {
    PassRun run;
    run.terminal.type("x");
    EXPECT_EQ(show_passes(run.console, kTurkish, pass_choice(kCounterFlowTube5Passes)), AfterPasses::NewStudent);
    expect_rows_from(run.terminal.last_frame_with(9, kManualPrompt), 2, pass_screen_rows(kCounterFlowTube5Passes));
    expect_view_cleared(run.console.screen);
    EXPECT_EQ(run.terminal.keys_left(), 0u);
}

TEST(PassScreen, EnterAsksForACountAndKeepsTheScreen) {
    PassRun run;
    run.terminal.type("\r");
    EXPECT_EQ(show_passes(run.console, kTurkish, pass_choice(kCounterFlowTube5Passes)), AfterPasses::TryCount);
    expect_rows_from(run.console.screen, 2, pass_screen_rows(kCounterFlowTube5Passes));
}

// The screen of a typed count follows its prompt and entry rows.
TEST(PassScreen, TypedCountIsShownBelowItsEntry) {
    PassRun run;
    run.terminal.type("4\rx");
    EXPECT_EQ(ask_pass_count(run.console, kTurkish, 6), 4.0f);
    show_passes(run.console, kTurkish, pass_choice(kCounterFlowTube5FourPasses));
    const Screen& shown = run.terminal.last_frame_with(11, kManualPrompt);
    EXPECT_EQ(row_utf8(shown, 2), " 6 'den büyük bir geçiş sayısı girin!");
    EXPECT_EQ(row_utf8(shown, 3), ">4");
    expect_rows_from(shown, 4, pass_screen_rows(kCounterFlowTube5FourPasses));
}

// A count of 0 or less has no geometry: the prompt comes again on the next
// row instead of a division by zero or the root of a negative number. The
// prompt names the last count, a fraction too.
TEST(PassScreen, CountOfZeroOrLessIsAskedAgain) {
    PassRun run;
    run.console.screen.put_text("left over", Separator::None);
    run.terminal.type("0\r-2\r\r2.5\r");
    EXPECT_EQ(ask_pass_count(run.console, kTurkish, 4), 2.5f);
    const Screen& screen = run.console.screen;
    EXPECT_EQ(row_utf8(screen, 2), " 4 'den büyük bir geçiş sayısı girin!");
    EXPECT_EQ(row_utf8(screen, 3), ">0");
    EXPECT_EQ(row_utf8(screen, 4), ">-2");
    EXPECT_EQ(row_utf8(screen, 5), ">");
    EXPECT_EQ(row_utf8(screen, 6), ">2.5");
    EXPECT_EQ(run.terminal.keys_left(), 0u);
}

TEST(PassScreen, NoFittingCountIsReportedAndTheViewCleared) {
    PassRun run;
    run.terminal.type("k");
    EXPECT_TRUE(report_no_fit(run.console, kTurkish));
    const Screen& shown = run.terminal.last_frame_with(2, "Unknown error");
    EXPECT_EQ(row_utf8(shown, 2), "Unknown error, please report!");
    EXPECT_EQ(row_utf8(shown, 3), "Devam etmek için bir tuşa basınız...");
    EXPECT_EQ(row_utf8(shown, 4), "");
    EXPECT_EQ(run.terminal.keys_left(), 0u);
    expect_view_cleared(run.console.screen);
}

// Redirected input that runs out during a wait ends the run; the screens say so.
TEST(PassScreen, RunEndingDuringAWaitGivesNoAnswer) {
    PassRun run;
    run.terminal.redirected_input = true;
    EXPECT_EQ(show_passes(run.console, kTurkish, pass_choice(kCounterFlowTube5Passes)), std::nullopt);
    EXPECT_EQ(ask_pass_count(run.console, kTurkish, 6), std::nullopt);
}

}  // namespace
}  // namespace zelvaronic::testing

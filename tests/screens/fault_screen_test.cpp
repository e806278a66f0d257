#include "screens/fault_screen.hpp"

#include <gtest/gtest.h>

#include "model/fault_sites.hpp"
#include "screens/title_bar.hpp"
#include "support/memory_terminal.hpp"

namespace zelvaronic::testing {
namespace {

constexpr RunTimeFault kLmtdFault{FaultKind::IllegalFunctionCall, {fault_site::kLmtd, 3}};
constexpr const char* kMessage = "Illegal function call in module ZELVA    at address 0013:0003";
constexpr const char* kHintTop = "Bu akış yönünde uç sıcaklık farkları zıt işaretli ya da sıfır; eş yönlü akışta";
constexpr const char* kHintBottom = "sıcak su soğuk sudan sıcak çıkmalı. Öbür akışı ya da başka sıcaklıklar deneyin.";
const ScreenTexts& kTurkish = screen_texts(Language::tr);
constexpr const char* kFooter = " ENTER: aynı veri ve özelliklerle yeniden tasarım, diğer bir tuş: okul numarası";

// The screen as the design cycle leaves it: the title bar, every view row
// numbered so that scrolling shows, the cursor at column 1 of `row`.
struct FaultRun {
    explicit FaultRun(int row) {
        Screen& screen = console.screen;
        draw_title_bar(screen, kTurkish);
        screen.set_view_rows(2, 25);
        for (int r = 2; r < row; ++r) {
            screen.move_cursor(r, 1);
            screen.put_text("row " + std::to_string(r));
        }
        screen.move_cursor(row, 1);
    }
    std::optional<AfterFault> show(const RunTimeFault& fault = kLmtdFault) {
        return show_fault(console, kTurkish, fault, diagnose(fault, sizing));
    }
    const Screen& screen() const { return terminal.screen(); }

    MemoryTerminal terminal;
    Console console{terminal};
    SizingResult sizing;  // as the design cycle left it
};

void expect_title_bar(const Screen& screen) {
    EXPECT_EQ(row_utf8(screen, 1), " Zelvaronic │  Uyarlama 1.0                               Eşanjör Tasarım Ödevi");
    for (int col = 1; col <= kScreenColumns; ++col) EXPECT_EQ(screen.cell(1, col).attribute, 0x4F) << col;
}

void expect_footer(const Screen& screen) {
    EXPECT_EQ(row_utf8(screen, 25), kFooter);
    for (int col = 1; col <= kScreenColumns; ++col) EXPECT_EQ(screen.cell(25, col).attribute, 0x70) << col;
    EXPECT_EQ(screen.attribute(), 0x07);
}

struct Placement {
    const char* name;
    int cursor_row;    // where the fault found the cursor
    int message_row;   // where the message line is once the hint is shown
    int last_content;  // the number of the last row written before the fault
};

// The report goes where the cursor is, the hint one empty row below it. Near
// the bottom the view rows scroll up to keep the hint above the footer; a
// report on row 25 has scrolled the title bar away, and it is drawn again.
TEST(FaultScreen, HintBelowTheReportAndAboveTheFooter) {
    const Placement placements[] = {
        {"after the flow menu", 9, 10, 8},
        {"with just room for the hint", 20, 21, 19},
        {"report on row 24", 23, 21, 22},
        {"report on row 25, the title bar scrolled away", 25, 21, 24},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        FaultRun run(p.cursor_row);
        run.terminal.type("x");
        run.show();
        const Screen& screen = run.screen();
        expect_title_bar(screen);
        EXPECT_EQ(row_utf8(screen, p.message_row - 2), "row " + std::to_string(p.last_content));
        EXPECT_EQ(row_utf8(screen, p.message_row - 1), "");
        EXPECT_EQ(row_utf8(screen, p.message_row), kMessage);
        EXPECT_EQ(row_utf8(screen, p.message_row + 1), "");
        EXPECT_EQ(row_utf8(screen, p.message_row + 2), kHintTop);
        EXPECT_EQ(row_utf8(screen, p.message_row + 3), kHintBottom);
        for (int row = p.message_row + 4; row < 25; ++row) EXPECT_EQ(row_utf8(screen, row), "") << row;
        for (int col = 1; col <= kScreenColumns; ++col)
            EXPECT_EQ(screen.cell(p.message_row + 2, col).attribute, 0x07) << col;
        expect_footer(screen);
        // Where the terminal's cursor comes back should the run end at the key.
        EXPECT_EQ(screen.row(), p.message_row + 4);
        EXPECT_EQ(screen.col(), 1);
        EXPECT_EQ(run.terminal.output, std::string("\r\n") + kMessage + "\r\n");
    }
}

// The function-key legend on row 25 goes up with the view rows when they
// make room for the hint; it must not show between the report and the hint.
TEST(FaultScreen, TheLegendScrolledUpDoesNotShowInTheHint) {
    FaultRun run(23);
    run.console.screen.set_function_key_legend(true);
    run.terminal.type("x");
    run.show();
    const Screen& screen = run.screen();
    EXPECT_EQ(row_utf8(screen, 21), kMessage);
    EXPECT_EQ(row_utf8(screen, 22), "");
    EXPECT_EQ(row_utf8(screen, 23), kHintTop);
    EXPECT_EQ(row_utf8(screen, 24), kHintBottom);
    expect_footer(screen);
}

// With standard output a file the report is not on the screen; the hint
// keeps its place below the last entry.
TEST(FaultScreen, ReportToAFileLeavesTheHintBelowTheEntry) {
    FaultRun run(9);
    run.terminal.redirected_output = true;
    run.terminal.type("x");
    run.show();
    const Screen& screen = run.screen();
    EXPECT_EQ(row_utf8(screen, 8), "row 8");
    EXPECT_EQ(row_utf8(screen, 9), "");
    EXPECT_EQ(row_utf8(screen, 10), kHintTop);
    EXPECT_EQ(row_utf8(screen, 11), kHintBottom);
    expect_footer(screen);
    EXPECT_EQ(run.terminal.output, std::string("\r\n") + kMessage + "\r\n");
}

// The key as the result screen reads it: ENTER designs again, any other key,
// an extended one included, goes back to the student number; Ctrl+Break is
// no key here.
TEST(FaultScreen, EnterDesignsAgainAnyOtherKeyStartsOver) {
    struct KeyCase {
        const char* name;
        std::vector<Key> keys;
        AfterFault after;
    };
    const KeyCase cases[] = {
        {"Enter", {Key::character('\r')}, AfterFault::DesignAgain},
        {"a letter", {Key::character('n')}, AfterFault::NewStudent},
        {"Esc", {Key::character(27)}, AfterFault::NewStudent},
        {"F1", {Key::extended(scan::F1)}, AfterFault::NewStudent},
        {"Ctrl+Break, then Enter", {Key::ctrl_break(), Key::character('\r')}, AfterFault::DesignAgain},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        FaultRun run(9);
        for (const Key key : c.keys) run.terminal.press(key);
        EXPECT_EQ(run.show(), c.after);
        EXPECT_EQ(run.terminal.keys_left(), 0u);
        EXPECT_EQ(run.terminal.pauses, 0) << "no exit prompt";
    }
}

TEST(FaultScreen, RedirectedInputThatEndsThereEndsTheRunNormally) {
    FaultRun run(9);
    run.terminal.redirected_input = true;
    EXPECT_EQ(run.show(), std::nullopt);
    EXPECT_EQ(run.console.ending(), Ending::Normal);
    EXPECT_EQ(run.terminal.output, std::string("\r\n") + kMessage + "\r\n");
    expect_footer(run.screen());
}

struct HintCase {
    const char* name;
    RunTimeFault fault;
    SizingResult sizing;
    const char* first_line;
    const char* second_line = nullptr;  // checked where given
};

// Which hint a fault gives follows from where it happened and what the
// sizing had reached.
TEST(FaultScreen, TheHintFollowsTheFailedFormula) {
    const SizingResult no_tubes{.v_c = 5, .N_tubes = 0};
    const SizingResult backwards{.v_c = -0.5f, .N_tubes = -3};
    const SizingResult ordinary{.v_c = 0.5f, .N_tubes = 40};
    const HintCase cases[] = {
        {"the LMTD", kLmtdFault, ordinary, kHintTop},
        {"the hydraulic diameter with no tube",
         {FaultKind::Overflow, {fault_site::kSinglePass, 13}},
         no_tubes,
         "Boru sayısı sıfır: bu soğuk su debisi için hız çok yüksek ya da boru çok büyük."},
        {"the Nusselt number of a negative velocity",
         {FaultKind::IllegalFunctionCall, {fault_site::kSinglePass, 8}},
         backwards,
         "Soğuk suyun akış hızı pozitif olmalıdır."},
        {"the hot flow, whatever the velocity",
         {FaultKind::DivisionByZero, {fault_site::kSinglePass, 4}},
         backwards,
         "Bu değerlerle hesaplanamayan büyüklük: sıcak su debisi (Mh).",
         "Akış yönü, boru ve hız buna etki etmez: verileri düzeltin (diğer bir tuş)."},
        {"the tube count",
         {FaultKind::DivisionByZero, {fault_site::kSinglePass, 6}},
         ordinary,
         "Bu değerlerle hesaplanamayan büyüklük: boru sayısı.",
         "Akış yönünü, boruyu ya da hızı değiştirin; gerekirse verileri düzeltin."},
        {"the overall coefficient",
         {FaultKind::DivisionByZero, {fault_site::kSinglePass, 18}},
         ordinary,
         "Bu değerlerle hesaplanamayan büyüklük: toplam ısı geçiş katsayısı (K)."},
        {"the heat-transfer area",
         {FaultKind::Overflow, {fault_site::kSinglePass, 19}},
         ordinary,
         "Bu değerlerle hesaplanamayan büyüklük: ısıtma alanı (A)."},
        {"the single-pass length",
         {FaultKind::Overflow, {fault_site::kSinglePass, 20}},
         ordinary,
         "Bu değerlerle hesaplanamayan büyüklük: eşanjör boyu (tek geçiş)."},
        {"a place no formula names",
         {FaultKind::Overflow, {}},
         ordinary,
         "Bu değerlerle hesaplanamayan büyüklük: bir ara değer."},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        FaultRun run(9);
        run.sizing = c.sizing;
        run.terminal.type("x");
        run.show(c.fault);
        EXPECT_EQ(row_utf8(run.screen(), 12), c.first_line);
        if (c.second_line) {
            EXPECT_EQ(row_utf8(run.screen(), 13), c.second_line);
        }
    }
}

}  // namespace
}  // namespace zelvaronic::testing

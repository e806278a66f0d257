// Whole sessions through the program driver, from the student number to the
// farewell, through faults in the design cycle, or to a fault report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver.hpp"
#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

// Student 45 up to the flow menu: the number, then a key past the data
// screen and one past the property screen.
constexpr std::string_view kStudent45 = "45\r  ";

// Runs the program like run() does, but keeps the state for the test.
void run_session(RecordingTerminal& terminal, ProgramState& state) {
    Console console(terminal);
    drive(console, state);
    console.finish();
}

void expect_result_screen(const Screen& screen, Expected v, std::string_view flow_label, std::string_view tube_label) {
    int row = 2;
    for (const std::string& text : expected_rows(v, flow_label, tube_label))
        EXPECT_EQ(row_utf8(screen, row++), text) << "row " << row - 1;
}

void expect_pass_screen(const Screen& screen, int first_row, Expected v) {
    EXPECT_EQ(row_utf8(screen, first_row + 2), "Minimum geçiş sayısı......:" + trimmed(item_of(v, "n_pass")));
    EXPECT_EQ(row_utf8(screen, first_row + 3),
              "L/D oranı.................:" + item_of(v, "LD") + "  (3 ila 6 arasında olmalı!)");
    EXPECT_EQ(row_utf8(screen, first_row + 4), "Yeni eşanjör boyu.........:" + item_of(v, "L_n") + "m");
    EXPECT_EQ(row_utf8(screen, first_row + 5), "Yeni ayna çapı............:" + item_of(v, "D_n") + "m");
}

constexpr const char* kFooter = " Sonuç uygun";
constexpr const char* kManualPrompt = "Manuel giriş için ENTER";

TEST(Session, Student45CounterFlowOneAndAHalfInchTube) {
    RecordingTerminal terminal;
    ProgramState state;
    terminal.type(kStudent45).type("2\r5\r0.5\r").type("x").type("\r4\rx").type("0\r");
    run_session(terminal, state);

    const Screen& menu = terminal.last_frame_with(3, "Akış yönü");
    EXPECT_EQ(row_utf8(menu, 8), "1 yada 2 ? :2");
    expect_result_screen(terminal.last_frame_with(24, kFooter), kCounterFlowTube5, "Zıt yönlü akış", "1 ½\"");
    expect_pass_screen(terminal.last_frame_with(9, kManualPrompt), 2, kCounterFlowTube5Passes);
    const Screen& manual = terminal.last_frame_with(11, kManualPrompt);
    EXPECT_EQ(row_utf8(manual, 2), " 6 'den büyük bir geçiş sayısı girin!");
    EXPECT_EQ(row_utf8(manual, 3), ">4");
    expect_pass_screen(manual, 4, kCounterFlowTube5FourPasses);

    // Another key leads back to the student-number prompt on a cleared view.
    const Screen& again = terminal.last_frame_with(2, "Okul numaranız");
    for (int row = 3; row <= 25; ++row) EXPECT_EQ(row_utf8(again, row), "") << "row " << row;
    EXPECT_EQ(row_utf8(terminal.screen(), 23), "Thanks for using Zelvaronic!");
    EXPECT_EQ(terminal.output, "");

    for (const char* name : kSizingNames)
        EXPECT_EQ(bits_of(state.sizing, name), expected(kCounterFlowTube5, name).bits) << name;
}

// ENTER on the result screen runs the design cycle again with new choices.
TEST(Session, EnterOnTheResultScreenDesignsAgain) {
    RecordingTerminal terminal;
    ProgramState state;
    terminal.type(kStudent45).type("2\r5\r0.5\r").type("\r").type("1\r3\r\r").type("x").type("x").type("0\r");
    run_session(terminal, state);

    expect_result_screen(terminal.last_frame_with(2, "Zıt yönlü akış"), kCounterFlowTube5, "Zıt yönlü akış", "1 ½\"");
    expect_result_screen(terminal.last_frame_with(2, "Eş yönlü (paralel) akış"), kParallelFlowTube3,
                         "Eş yönlü (paralel) akış", "1\"");
    expect_pass_screen(terminal.last_frame_with(9, kManualPrompt), 2, kParallelFlowTube3Passes);
    EXPECT_EQ(state.flow.choice, 1.0f);
    EXPECT_EQ(state.tube.menu_number, 3.0f);
}

// Student 40 with counter flow has equal differences; the design goes on.
TEST(Session, Student40CounterFlowIsAnOrdinaryExercise) {
    RecordingTerminal terminal;
    ProgramState state;
    terminal.type("40\r  ").type("2\r5\r0.5\r").type("x").type("x").type("0\r");
    run_session(terminal, state);
    const Screen& result = terminal.last_frame_with(24, kFooter);
    EXPECT_EQ(row_utf8(result, 5), "T(logaritmik):..............:  20 °C");
    EXPECT_EQ(terminal.output, "");
    EXPECT_EQ(row_utf8(terminal.screen(), 23), "Thanks for using Zelvaronic!");
}

// At 0.02 m/s no pass count fits (the reference finds L/D above 6 at one
// pass and below 3 at two); the student is told, and the session goes on.
TEST(Session, NoFittingPassCountLeadsBackToTheStudentNumber) {
    RecordingTerminal terminal;
    ProgramState state;
    terminal.type(kStudent45).type("2\r5\r0.02\r").type("x").type("k").type("0\r");
    run_session(terminal, state);
    EXPECT_GT(value_of(kNoPassFits, "LD_one_pass"), 6.0f);
    EXPECT_LT(value_of(kNoPassFits, "LD_two_passes"), 3.0f);
    const Screen& told = terminal.last_frame_with(2, "Unknown error, please report!");
    EXPECT_EQ(row_utf8(told, 3), "Devam etmek için bir tuşa basınız...");
    const Screen& again = terminal.last_frame_with(2, "Okul numaranız");
    for (int row = 3; row <= 25; ++row) EXPECT_EQ(row_utf8(again, row), "") << "row " << row;
    EXPECT_EQ(row_utf8(terminal.screen(), 23), "Thanks for using Zelvaronic!");
    EXPECT_EQ(terminal.output, "");
    EXPECT_EQ(terminal.keys_left(), 0u);
}

constexpr std::string_view kFaultFooter =
    " ENTER: aynı veri ve özelliklerle yeniden tasarım, diğer bir tuş: okul numarası";
constexpr std::string_view kStudentPrompt = "Okul numaranız";

const std::vector<std::string> kTemperatureHint = {
    "Bu akış yönünde uç sıcaklık farkları zıt işaretli ya da sıfır; eş yönlü akışta",
    "sıcak su soğuk sudan sıcak çıkmalı. Öbür akışı ya da başka sıcaklıklar deneyin."};
const std::vector<std::string> kNoTubesHint = {
    "Boru sayısı sıfır: bu soğuk su debisi için hız çok yüksek ya da boru çok büyük.",
    "Daha küçük bir boru ya da daha düşük bir hız seçin."};
const std::vector<std::string> kVelocityHint = {"Soğuk suyun akış hızı pozitif olmalıdır.",
                                                "Boş giriş ya da 0, 0.5 m/sn olarak alınır."};
std::vector<std::string> not_computed(const std::string& quantity) {
    return {"Bu değerlerle hesaplanamayan büyüklük: " + quantity + ".",
            "Akış yönünü, boruyu ya da hızı değiştirin; gerekirse verileri düzeltin."};
}

// The heat load and the hot flow come from the data alone.
std::vector<std::string> not_computed_from_data(const std::string& quantity) {
    return {"Bu değerlerle hesaplanamayan büyüklük: " + quantity + ".",
            "Akış yönü, boru ve hız buna etki etmez: verileri düzeltin (diğer bir tuş)."};
}

struct DesignFault {
    const char* name;
    std::string_view keys;  // from the student number to the fault
    std::string message;    // the message line of the report
    std::vector<std::string> hint;
};

// On the data screen, ENTER and the five values; an empty one keeps its default.
const std::vector<DesignFault> kDesignFaults = {
    {"student 30, parallel flow", "30\r  1\r", "Illegal function call in module ZELVA    at address 0013:0003",
     kTemperatureHint},
    {"student 10, counter flow", "10\r  2\r", "Illegal function call in module ZELVA    at address 0013:0003",
     kTemperatureHint},
    {"parallel flow, the hot outlet as warm as the cold outlet", "45\r\r\r\r\r45\r\r 1\r",
     "Division by zero in module ZELVA    at address 0013:0003", kTemperatureHint},
    {"tube 9 at 5 m/s", "45\r  2\r9\r5\r", "Overflow in module ZELVA    at address 0014:000D", kNoTubesHint},
    {"tube 1 at 1000 m/s", "45\r  2\r1\r1000\r", "Overflow in module ZELVA    at address 0014:000D", kNoTubesHint},
    {"negative velocity", "45\r  2\r5\r-0.5\r", "Illegal function call in module ZELVA    at address 0014:0008",
     kVelocityHint},
    {"fractional tube on the first design", "45\r  2\r2.5\r0.5\r",
     "Division by zero in module ZELVA    at address 0014:0006", not_computed("boru sayısı")},
    {"hot water that does not cool", "45\r\r\r\r\r67.5\r\r 2\r5\r0.5\r",
     "Division by zero in module ZELVA    at address 0014:0004", not_computed_from_data("sıcak su debisi (Mh)")},
    {"negative cold-water flow", "45\r\r\r\r\r\r-1000\r 2\r5\r0.5\r",
     "Illegal function call in module ZELVA    at address 0014:000A", not_computed("ayna çapı")},
    {"cold water that does not warm", "45\r\r\r20\r\r\r\r 2\r5\r0.5\r",
     "Division by zero in module ZELVA    at address 0014:0012", not_computed("toplam ısı geçiş katsayısı (K)")},
    {"a cold-water flow too large for the heat duty", "45\r\r\r\r\r\r1E38\r 2\r5\r0.5\r",
     "Overflow in module ZELVA    at address 0014:0003", not_computed_from_data("ısı yükü (Q)")},
};

// The row of the screen that starts with the text; 0 when none does.
int row_starting_with(const Screen& screen, std::string_view text) {
    for (int row = 1; row <= kScreenRows; ++row)
        if (row_utf8(screen, row).starts_with(text)) return row;
    return 0;
}

void expect_title_bar(const Screen& screen) {
    EXPECT_TRUE(row_utf8(screen, 1).starts_with(" Zelvaronic │  Uyarlama 1.0")) << row_utf8(screen, 1);
    for (int col = 1; col <= kScreenColumns; ++col) EXPECT_EQ(screen.cell(1, col).attribute, 0x4F) << "col " << col;
}

// The fault report where the student stood, one empty row, the hint, and the
// footer on row 25, black on light grey.
void expect_fault_screen(const Screen& screen, const DesignFault& fault) {
    const int report = row_starting_with(screen, fault.message);
    ASSERT_GT(report, 1) << "the fault report is not on the screen";
    EXPECT_EQ(row_utf8(screen, report), fault.message);
    EXPECT_EQ(row_utf8(screen, report + 1), "");
    for (std::size_t i = 0; i < fault.hint.size(); ++i)
        EXPECT_EQ(row_utf8(screen, report + 2 + static_cast<int>(i)), fault.hint[i]);
    for (int row = report + 2 + static_cast<int>(fault.hint.size()); row < kScreenRows; ++row)
        EXPECT_EQ(row_utf8(screen, row), "") << "row " << row;
    EXPECT_EQ(row_utf8(screen, kScreenRows), kFaultFooter);
    for (int col = 1; col <= kScreenColumns; ++col) {
        EXPECT_EQ(screen.cell(kScreenRows, col).attribute, 0x70) << "footer col " << col;
        EXPECT_EQ(screen.cell(report + 2, col).attribute, 0x07) << "hint col " << col;
    }
    expect_title_bar(screen);
}

// Any key but ENTER after the fault: the student-number prompt on a cleared
// view, then 0 ends the run as usual; standard output holds the report alone.
TEST(Session, FaultsInTheDesignCycleSayWhatToChangeAndTheSessionGoesOn) {
    for (const DesignFault& fault : kDesignFaults) {
        for (const bool redirected : {false, true}) {
            SCOPED_TRACE(std::string(fault.name) + (redirected ? ", redirected input" : ""));
            RecordingTerminal terminal;
            terminal.redirected_input = redirected;
            terminal.type(fault.keys).type("x").type("0\r");
            EXPECT_EQ(run(terminal), 0);

            expect_fault_screen(terminal.last_frame_with(kScreenRows, std::string(kFaultFooter)), fault);
            const Screen& again = terminal.last_frame_with(2, kStudentPrompt);
            for (int row = 3; row <= kScreenRows; ++row) EXPECT_EQ(row_utf8(again, row), "") << "row " << row;
            expect_title_bar(again);
            EXPECT_EQ(row_utf8(terminal.screen(), 23), "Thanks for using Zelvaronic!");
            EXPECT_EQ(terminal.output, "\r\n" + fault.message + "\r\n");
            EXPECT_EQ(terminal.keys_left(), 0u);
        }
    }
}

// ENTER after the fault designs again with the data and properties kept: the
// result screen is the one of a run that chose so at once.
TEST(Session, EnterAfterAFaultDesignsAgainWithTheSameData) {
    RecordingTerminal after_fault;
    ProgramState state;
    after_fault.type("30\r  1\r").type("\r").type("2\r5\r0.5\r").type("x").type("x").type("0\r");
    run_session(after_fault, state);
    RecordingTerminal straight;
    ProgramState straight_state;
    straight.type("30\r  2\r5\r0.5\r").type("x").type("x").type("0\r");
    run_session(straight, straight_state);

    EXPECT_EQ(row_utf8(after_fault.last_frame_with(8, "1 yada 2 ? :"), 8), "1 yada 2 ? :2");
    const Screen& redesigned = after_fault.last_frame_with(24, kFooter);
    const Screen& expected = straight.last_frame_with(24, kFooter);
    EXPECT_EQ(redesigned.cells(), expected.cells());
    EXPECT_TRUE(row_utf8(redesigned, 2).starts_with("Zıt yönlü akış"));
    for (const char* name : kSizingNames)
        EXPECT_EQ(bits_of(state.sizing, name), bits_of(straight_state.sizing, name)) << name;
    EXPECT_EQ(row_utf8(after_fault.screen(), 23), "Thanks for using Zelvaronic!");
    EXPECT_EQ(after_fault.output, "\r\nIllegal function call in module ZELVA    at address 0013:0003\r\n");
}

// A report on the last rows scrolls the whole screen, title bar included; the
// view rows make room for the hint above the footer, and the title bar is
// drawn again.
TEST(Session, AFaultAtTheBottomOfTheScreenKeepsTheHintAboveTheFooter) {
    const DesignFault fault = {"user-defined tube, a refused velocity, then a negative one",
                               "45\r  2\r0\r0.05\r0.04\rabc\r-1\r",
                               "Illegal function call in module ZELVA    at address 0014:0008", kVelocityHint};
    RecordingTerminal terminal;
    terminal.type(fault.keys).type("\r").type("2\r5\r0.5\r").type("x").type("x").type("0\r");
    EXPECT_EQ(run(terminal), 0);
    const Screen& shown = terminal.last_frame_with(kScreenRows, std::string(kFaultFooter));
    expect_fault_screen(shown, fault);
    EXPECT_EQ(row_starting_with(shown, fault.message), 21);
    EXPECT_EQ(row_utf8(shown, 19), "Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :-1");
    EXPECT_EQ(row_utf8(shown, 20), "");
    expect_result_screen(terminal.last_frame_with(24, kFooter), kCounterFlowTube5, "Zıt yönlü akış", "1 ½\"");
}

// Input that ends at the key after the fault ends the run normally: the
// report stays the only output and nothing more is awaited.
TEST(Session, RedirectedInputEndingAfterAFaultEndsNormally) {
    MemoryTerminal terminal;
    terminal.redirected_input = true;
    terminal.type("30\r  1\r");
    EXPECT_EQ(run(terminal), 0);
    EXPECT_EQ(terminal.output, "\r\nIllegal function call in module ZELVA    at address 0013:0003\r\n");
    EXPECT_EQ(row_utf8(terminal.screen(), kScreenRows), kFaultFooter);
    EXPECT_EQ(terminal.pauses, 0);
    EXPECT_EQ(terminal.screen().cursor_style(), CursorStyle::Restored);
}

// Outside the design cycle a fault still ends the run: an absurd student
// number overflows the design case, and the exit prompt follows the report.
TEST(Session, AFaultOutsideTheDesignCycleEndsTheRun) {
    MemoryTerminal terminal;
    terminal.type("1e37\r");
    terminal.press_after_pause(Key::character('z'));
    EXPECT_EQ(run(terminal), 0);
    EXPECT_EQ(terminal.output,
              "\r\nOverflow in module ZELVA    at address 0010:0003\r\n\r\nHit any key to return to system\r\n");
    EXPECT_EQ(row_utf8(terminal.screen(), 4), "Overflow in module ZELVA    at address 0010:0003");
    EXPECT_EQ(row_utf8(terminal.screen(), 6), "Hit any key to return to system");
    EXPECT_EQ(terminal.pauses, 1);
    EXPECT_EQ(terminal.keys_left(), 0u);
}

}  // namespace
}  // namespace zelvaronic::testing

#include "screens/fault_screen.hpp"

#include <string>
#include <vector>

#include "screens/title_bar.hpp"

namespace zelvaronic {

namespace {

constexpr int kHintBottom = kScreenRows - 1;  // the footer has row 25

std::string_view name_of(const FaultTexts& t, std::string_view symbol) {
    for (const QuantityName& quantity : t.quantities)
        if (quantity.symbol == symbol) return quantity.name;
    return t.unknown_quantity;
}

// One or two lines, each shorter than a row, in the student's terms.
std::vector<std::string> hint_lines(const FaultTexts& t, const FaultDiagnosis& diagnosis) {
    const auto lines = [](const TwoLines& two) { return std::vector<std::string>(two.begin(), two.end()); };
    switch (diagnosis.cause) {
        case FaultCause::TemperatureDifferences: return lines(t.temperature_differences);
        case FaultCause::NoTubes: return lines(t.no_tubes);
        case FaultCause::NegativeVelocity: return lines(t.negative_velocity);
        case FaultCause::DesignData:
            return {std::string(t.uncomputed) + std::string(name_of(t, diagnosis.quantity)) + ".",
                    std::string(t.data_to_change)};
        case FaultCause::Other: break;
    }
    return {std::string(t.uncomputed) + std::string(name_of(t, diagnosis.quantity)) + ".",
            std::string(t.what_to_change)};
}

// The hint starts one row below the end of the report, as the exit prompt
// would; when that leaves no room above the footer, the view rows scroll up
// far enough. A report that reached row 25 has scrolled the whole screen, the
// title bar with it, so the title bar is drawn again (over itself otherwise,
// which changes nothing).
void show_hint(Screen& screen, const ScreenTexts& texts, const std::vector<std::string>& lines) {
    const int count = static_cast<int>(lines.size());
    int first = screen.row() + 1;
    const int excess = first + count - 1 - kHintBottom;
    if (excess > 0) {
        screen.move_cursor(kScreenRows, 1);
        for (int i = 0; i < excess; ++i) screen.new_line();
        first -= excess;
    }
    draw_title_bar(screen, texts);
    // The rows below the report are the hint's: whatever the scroll brought
    // up into them, the function-key legend of row 25 say, is blanked.
    for (int row = first - 1; row <= kHintBottom; ++row) {
        screen.move_cursor(row, 1);
        screen.put_text(blanks(kScreenColumns));
    }
    screen.move_cursor(first, 1);
    for (const std::string& line : lines) screen.put_text(line, Separator::EndOfLine);
}

void show_footer(Screen& screen, std::string_view footer) {
    screen.set_colours(kBarColours);
    screen.move_cursor(kScreenRows, 1);
    screen.put_text(footer, Separator::None);
    screen.set_colours(kPlainColours);
}

}  // namespace

std::optional<AfterFault> show_fault(Console& console, const ScreenTexts& texts, const RunTimeFault& fault,
                                     const FaultDiagnosis& diagnosis) {
    console.write_fault_report(fault);
    Screen& screen = console.screen;
    show_hint(screen, texts, hint_lines(texts.fault, diagnosis));
    // Below the hint, not after the footer: should the run end at this key,
    // the terminal's cursor comes back there without scrolling the screen.
    const int below_hint = screen.row();
    show_footer(screen, texts.fault.footer);
    screen.move_cursor(below_hint, 1);
    const std::optional<std::string> key = console.read_key();
    if (!key) return std::nullopt;
    return *key == "\r" ? AfterFault::DesignAgain : AfterFault::NewStudent;
}

}  // namespace zelvaronic

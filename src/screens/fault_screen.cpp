#include "screens/fault_screen.hpp"

#include <array>
#include <string>
#include <vector>

#include "console/cp857.hpp"
#include "model/fault_cause.hpp"
#include "screens/keep_key.hpp"
#include "screens/title_bar.hpp"

namespace zelvaronic {

namespace {

constexpr std::string_view kFooter =
    " ENTER: aynı veri ve özelliklerle yeniden tasarım, diğer bir tuş: okul numarası "_cp;
static_assert(kFooter.size() == kScreenColumns);

constexpr int kHintBottom = kScreenRows - 1;  // the footer has row 25

struct QuantityName {
    std::string_view symbol;
    std::string_view name;  // as the student knows it from the screens
};

constexpr std::array<QuantityName, 26> kQuantityNames = {{
    {"dT1", "birinci uç sıcaklık farkı (dT1)"_cp},
    {"dT2", "ikinci uç sıcaklık farkı (dT2)"_cp},
    {"LMTD", "logaritmik sıcaklık farkı (LMTD)"_cp},
    {"pi_value", "pi sayısı"_cp},
    {"t_wall", "boru et kalınlığı"_cp},
    {"Q", "ısı yükü (Q)"_cp},
    {"Mh", "sıcak su debisi (Mh)"_cp},
    {"Mc_s", "soğuk su debisi (kg/sn)"_cp},
    {"N_tubes", "boru sayısı"_cp},
    {"Re_c", "soğuk su için Re sayısı"_cp},
    {"Nu_c", "soğuk su için Nu sayısı"_cp},
    {"alpha_in", "iç film katsayısı (α iç)"_cp},
    {"D_shell", "ayna çapı"_cp},
    {"A_flow", "kesit alanı"_cp},
    {"P_wet", "ıslak çevre"_cp},
    {"D_h", "hidrolik çap"_cp},
    {"v_h", "sıcak suyun akış hızı"_cp},
    {"Re_h", "sıcak su için Re sayısı"_cp},
    {"Nu_h", "sıcak su için Nu sayısı"_cp},
    {"alpha_out", "dış film katsayısı (α dış)"_cp},
    {"K", "toplam ısı geçiş katsayısı (K)"_cp},
    {"A", "ısıtma alanı (A)"_cp},
    {"L_single", "eşanjör boyu (tek geçiş)"_cp},
    {"L_n", "yeni eşanjör boyu"_cp},
    {"D_n", "yeni ayna çapı"_cp},
    {"LD", "L/D oranı"_cp},
}};

std::string_view name_of(std::string_view symbol) {
    for (const QuantityName& quantity : kQuantityNames)
        if (quantity.symbol == symbol) return quantity.name;
    return "bir ara değer"_cp;
}

// One or two lines, each shorter than a row, in the student's terms.
std::vector<std::string> hint_lines(const FaultDiagnosis& diagnosis) {
    switch (diagnosis.cause) {
        case FaultCause::TemperatureDifferences:
            return {std::string("Bu akış yönünde uç sıcaklık farkları zıt işaretli ya da sıfır; eş yönlü akışta"_cp),
                    std::string("sıcak su soğuk sudan sıcak çıkmalı. Öbür akışı ya da başka sıcaklıklar deneyin."_cp)};
        case FaultCause::NoTubes:
            return {std::string("Boru sayısı sıfır: bu soğuk su debisi için hız çok yüksek ya da boru çok büyük."_cp),
                    std::string("Daha küçük bir boru ya da daha düşük bir hız seçin."_cp)};
        case FaultCause::NegativeVelocity:
            return {std::string("Soğuk suyun akış hızı pozitif olmalıdır."_cp),
                    std::string("Boş giriş ya da 0, 0.5 m/sn olarak alınır."_cp)};
        case FaultCause::Other: break;
    }
    return {std::string("Bu değerlerle hesaplanamayan büyüklük: "_cp) + std::string(name_of(diagnosis.quantity)) + ".",
            std::string("Akış yönünü, boruyu ya da hızı değiştirin; gerekirse verileri düzeltin."_cp)};
}

// The hint starts one row below the end of the report, as the exit prompt
// would; when that leaves no room above the footer, the view rows scroll up
// far enough. A report that reached row 25 has scrolled the whole screen, the
// title bar with it, so the title bar is drawn again (over itself otherwise,
// which changes nothing).
void show_hint(Screen& screen, const std::vector<std::string>& lines) {
    const int count = static_cast<int>(lines.size());
    int first = screen.row() + 1;
    const int excess = first + count - 1 - kHintBottom;
    if (excess > 0) {
        screen.move_cursor(kScreenRows, 1);
        for (int i = 0; i < excess; ++i) screen.new_line();
        first -= excess;
    }
    draw_title_bar(screen);
    // The rows below the report are the hint's: whatever the scroll brought
    // up into them, the function-key legend of row 25 say, is blanked.
    for (int row = first - 1; row <= kHintBottom; ++row) {
        screen.move_cursor(row, 1);
        screen.put_text(blanks(kScreenColumns));
    }
    screen.move_cursor(first, 1);
    for (const std::string& line : lines) screen.put_text(line, Separator::EndOfLine);
}

void show_footer(Screen& screen) {
    screen.set_colors(0, 7);
    screen.move_cursor(kScreenRows, 1);
    screen.put_text(kFooter, Separator::None);
    screen.set_colors(7, 0);
}

}  // namespace

std::optional<AfterFault> show_fault(Console& console, ProgramState& state, const RunTimeFault& fault) {
    console.write_fault_report(fault);
    Screen& screen = console.screen;
    show_hint(screen, hint_lines(diagnose(fault, state.sizing)));
    // Below the hint, not after the footer: should the run end at this key,
    // the terminal's cursor comes back there without scrolling the screen.
    const int below_hint = screen.row();
    show_footer(screen);
    screen.move_cursor(below_hint, 1);
    if (!keep_key(console.read_key(), state)) return std::nullopt;
    return state.key == "\r" ? AfterFault::DesignAgain : AfterFault::NewStudent;
}

}  // namespace zelvaronic

#pragma once
// Shared pieces of the sizing tests on the console: the reference design,
// the result screen's rows as it makes them, and a terminal that keeps every
// frame the program showed.

#include <string>
#include <string_view>
#include <vector>

#include "console/cp857.hpp"
#include "console/screen.hpp"
#include "model/lmtd.hpp"
#include "support/memory_terminal.hpp"
#include "support/reference_design.hpp"

namespace zelvaronic::testing {

// The tube's label is a UTF-8 text.
inline void take_design_utf8(ProgramState& state, Expected v, float flow_choice, std::string_view tube_label) {
    take_design(state, v, flow_choice, utf8_to_cp857(tube_label));
}

// A UTF-8 text padded with blanks to `width` screen cells.
inline std::string padded(std::string_view utf8, std::size_t width) {
    std::string cells = utf8_to_cp857(utf8);
    if (cells.size() < width) cells.append(width - cells.size(), ' ');
    return cp857_to_utf8(cells);
}

// A text as row_utf8 shows a row: trailing blanks removed.
inline std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Rows 2 to 22 as the reference values make them.
inline std::vector<std::string> expected_rows(Expected v, std::string_view flow_label, std::string_view tube_label) {
    auto line = [&](std::string_view label, const char* name, std::string_view unit = "") {
        return trimmed(std::string(label) + item_of(v, name) + std::string(unit));
    };
    return {
        padded(flow_label, 42) + "Q=" + item_of(v, "Q") + "kcal/h",
        std::string(80, '='),
        "Boru........................:  " + std::string(tube_label) + "     d_dış=" + item_of(v, "d_out") +
            "m   d_iç=" + item_of(v, "d_in") + "m",
        line("T(logaritmik):..............: ", "LMTD", "°C"),
        padded("Soğuk suyun akış hızı.......: " + item_of(v, "v_c") + "m/sn", 56) + "Mc=" + item_of(v, "Mc") + "kg/h",
        padded("Boru sayısı.................: " + item_of(v, "N_tubes") + "Adet", 56) + "Mh=" + item_of(v, "Mh") +
            "kg/h",
        line("Soğuk su için Re sayısı.....: ", "Re_c"),
        line("Soğuk su için Nu sayısı.....: ", "Nu_c"),
        line("α iç........................: ", "alpha_in", "kcal/m2h°C"),
        "",
        line("Ayna çapı...................: ", "D_shell", "m"),
        line("Kesit alanı.................: ", "A_flow", "m2"),
        line("Islak çevre.................: ", "P_wet", "m"),
        line("Hidrolik çap................: ", "D_h", "m"),
        line("Sıcak suyun akış hızı.......: ", "v_h", "m/sn"),
        line("Sıcak su için Re sayısı.....: ", "Re_h"),
        line("Sıcak su için Nu sayısı.....: ", "Nu_h"),
        line("α dış.......................: ", "alpha_out", "kcal/m2h°C"),
        line("K...........................: ", "K", "kcal/m2h°C"),
        line("Isıtma alanı (A)............: ", "A", "m2"),
        line("Eşanjör boyu (tek geçiş)....: ", "L_single", "m"),
    };
}

// A memory terminal that keeps every frame, so that a test can read a screen
// the session has already left.
class RecordingTerminal : public MemoryTerminal {
public:
    void show(const Screen& screen) override {
        MemoryTerminal::show(screen);
        shown.push_back(screen);
    }
    // The last frame in which `row` starts with the UTF-8 text `start`.
    const Screen& last_frame_with(int row, std::string_view start) const {
        for (auto frame = shown.rbegin(); frame != shown.rend(); ++frame)
            if (row_utf8(*frame, row).starts_with(start)) return *frame;
        throw std::logic_error("no frame shows " + std::string(start));
    }
    std::vector<Screen> shown;
};

}  // namespace zelvaronic::testing

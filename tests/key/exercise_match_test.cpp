// The exercise and the answer key on the same designs: every value a screen
// shows must stand, byte for byte, in the key's column for it.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "app/driver.hpp"
#include "console/cp857.hpp"
#include "key/answer_key.hpp"
#include "key/columns.hpp"
#include "support/case_names.hpp"
#include "support/sizing_support.hpp"

namespace zelvaronic::testing {
namespace {

using key::Selection;

// One design as a student types it and as the key is asked for it.
struct Case {
    const char* name;
    std::string_view keys;  // from the student number to the end of the design
    Selection selection;
};

Selection selection(const char* students, const char* flow, const char* tube, const char* velocity,
                    std::vector<const char*> corrections = {}, const char* passes = nullptr) {
    Selection s;
    s.students = key::parse_students(students);
    s.flows = key::parse_flows(flow);
    s.tubes = key::parse_tubes(tube);
    s.velocities = key::parse_velocities(velocity);
    for (const char* c : corrections) s.corrections.push_back(key::parse_correction(c));
    if (passes) s.passes = key::parse_passes(passes);
    return s;
}

Selection own_tube(const char* students, const char* flow, const char* outer, const char* inner, const char* velocity) {
    Selection s = selection(students, flow, "1", velocity);
    s.tubes = {key::parse_user_tube(outer, inner)};
    return s;
}

// The key's single row of a selection, by column name.
std::map<std::string, std::string> key_row(const Selection& s) {
    const key::Rows rows = key::answer_rows(s);
    EXPECT_EQ(rows.size(), 1u);
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < key::key_columns().size(); ++i)
        row[std::string(key::key_columns()[i].name)] = rows.at(0).at(i);
    return row;
}

// The number text a screen shows after `label` (UTF-8) on the first row from
// the bottom that holds it: the sign position and the numeral, up to the
// blank that ends the item.
std::optional<std::string> shown_after(const Screen& screen, std::string_view label) {
    const std::string marker = utf8_to_cp857(label);
    for (int row = kScreenRows; row >= 2; --row) {
        const std::string cells = screen.row_text(row);
        const std::size_t at = cells.find(marker);
        if (at == std::string::npos) continue;
        const std::size_t start = at + marker.size();
        return cells.substr(start, cells.find(' ', start + 1) - start);
    }
    return std::nullopt;
}

// The number text from a column of the row that starts with `label`.
std::optional<std::string> shown_at(const Screen& screen, std::string_view label, int column) {
    const std::string marker = utf8_to_cp857(label);
    for (int row = 2; row <= kScreenRows; ++row) {
        std::string cells = screen.row_text(row);
        if (!cells.starts_with(marker)) continue;
        // A long cold value sends the hot one to the same column of the next row.
        if (cells.find_first_not_of(' ', column - 1) == std::string::npos && row < kScreenRows)
            cells = screen.row_text(row + 1);
        const std::size_t start = static_cast<std::size_t>(column - 1);
        return cells.substr(start, cells.find(' ', start + 1) - start);
    }
    return std::nullopt;
}

struct Shown {
    std::string_view label;
    const char* column;
};

const std::vector<Shown> kDataScreen = {
    {"Soğuk su giriş sıcaklığı.(Tc_giriş)..........", "Tc_in"},
    {"Soğuk su çıkış sıcaklığı.(Tc_çıkış)..........", "Tc_out"},
    {"Sıcak su giriş sıcaklığı.(Tg_giriş)..........", "Th_in"},
    {"Sıcak su çıkış sıcaklığı.(Tg_çıkış)..........", "Th_out"},
    {"Soğuk su giriş debisi....(Mc)................", "Mc"},
};
const std::vector<Shown> kMeans = {
    {"Soğuk su için ortalama sıcaklık..(Tc_ort)....", "Tc_avg"},
    {"Sıcak su için ortalama sıcaklık..(Th_ort)....", "Th_avg"},
    {"Soğuk/Sıcak su film sıcaklığı....(Torth).....", "T_film"},
    {"Suyun özellikleri:           ", "Tc_avg"},
};
// Cold values right after the label, hot ones from column 55.
const std::vector<std::pair<std::string_view, const char*>> kProperties = {
    {"Yoğunluk................: ", "rho"}, {"Spesifik ısı............: ", "cp"}, {"Isı iletim katsayısı....: ", "k"},
    {"Dinamik viskozite.......: ", "mu"},  {"Prandtl sayısı..........: ", "Pr"},
};
const std::vector<Shown> kResultScreen = {
    {"Q=", "Q"},
    {"d_dış=", "d_out"},
    {"d_iç=", "d_in"},
    {"T(logaritmik):..............: ", "LMTD"},
    {"Soğuk suyun akış hızı.......: ", "v_c"},
    {"Mc=", "Mc"},
    {"Boru sayısı.................: ", "N_tubes"},
    {"Mh=", "Mh"},
    {"Soğuk su için Re sayısı.....: ", "Re_c"},
    {"Soğuk su için Nu sayısı.....: ", "Nu_c"},
    {"α iç........................: ", "alpha_in"},
    {"Ayna çapı...................: ", "D_shell"},
    {"Kesit alanı.................: ", "A_flow"},
    {"Islak çevre.................: ", "P_wet"},
    {"Hidrolik çap................: ", "D_h"},
    {"Sıcak suyun akış hızı.......: ", "v_h"},
    {"Sıcak su için Re sayısı.....: ", "Re_h"},
    {"Sıcak su için Nu sayısı.....: ", "Nu_h"},
    {"α dış.......................: ", "alpha_out"},
    {"K...........................: ", "K"},
    {"Isıtma alanı (A)............: ", "A"},
    {"Eşanjör boyu (tek geçiş)....: ", "L_single"},
};
const std::vector<Shown> kPassScreen = {
    {"Minimum geçiş sayısı......:", "n_pass"},
    {"L/D oranı.................:", "LD"},
    {"Yeni eşanjör boyu.........:", "L_n"},
    {"Yeni ayna çapı............:", "D_n"},
};

void expect_shown(const Screen& screen, const std::vector<Shown>& values, std::map<std::string, std::string>& key) {
    for (const Shown& value : values) {
        const std::optional<std::string> text = shown_after(screen, value.label);
        ASSERT_TRUE(text) << "no " << value.label << " on the screen";
        EXPECT_EQ(*text, key.at(value.column)) << value.column;
    }
}

// The data screen and the property screen, as the property screen's wait shows them.
void expect_data_and_properties(const RecordingTerminal& terminal, std::map<std::string, std::string>& key) {
    const Screen& screen = terminal.last_frame_with(23, "Devam etmek için");
    expect_shown(screen, kDataScreen, key);
    expect_shown(screen, kMeans, key);
    for (const auto& [label, name] : kProperties) {
        const std::optional<std::string> cold =
            shown_at(screen, label, static_cast<int>(utf8_to_cp857(label).size()) + 1);
        const std::optional<std::string> hot = shown_at(screen, label, 55);
        ASSERT_TRUE(cold && hot) << label;
        EXPECT_EQ(*cold, key.at(std::string(name) + "_c")) << name;
        EXPECT_EQ(*hot, key.at(std::string(name) + "_h")) << name;
    }
}

// Keys as redirected standard input, so that a session that ends early ends
// at the end of its keys.
void run_exercise(RecordingTerminal& terminal, std::string_view keys) {
    terminal.redirected_input = true;
    terminal.redirected_output = true;
    terminal.type(keys);
    run(terminal);
}

// Through the pass screen, then 0 at the student number.
const std::vector<Case> kSizedCases = {
    {"student 45, counter flow, tube 5, the default velocity", "45\r  2\r5\r\rxx0\r",
     selection("45", "counter", "5", "0")},
    {"student 60, parallel flow, tube 3, 1 m/s", "60\r  1\r3\r1\rxx0\r", selection("60", "parallel", "3", "1")},
    {"student 73.5, counter flow, tube 7, 1.5 m/s", "73.5\r  2\r7\r1.5\rxx0\r",
     selection("73.5", "counter", "7", "1.5")},
    {"student 99, parallel flow, tube 9, 0.3 m/s", "99\r  1\r9\r.3\rxx0\r", selection("99", "parallel", "9", ".3")},
    {"a tube of one's own", "50\r  2\r0\r0.05\r0.04\r0.8\rxx0\r", own_tube("50", "counter", "0.05", "0.04", "0.8")},
    {"corrected inlet temperature and flow", "45\r\r25\r\r\r\r30000\r 2\r5\r\rxx0\r",
     selection("45", "counter", "5", "0.5", {"Tc_in=25", "Mc=30000"})},
    {"corrected hot temperatures", "70\r\r\r\r95\r80\r\r 1\r4\r0.7\rxx0\r",
     selection("70", "parallel", "4", "0.7", {"Th_in=95", "Th_out=80"})},
    {"a pass count of one's own", "45\r  2\r5\r\rx\r4\rx0\r", selection("45", "counter", "5", "0.5", {}, "4")},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SizedDesign : public ::testing::TestWithParam<Case> {};

TEST_P(SizedDesign, EveryScreenValueStandsInTheKeysRow) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.name);
    RecordingTerminal terminal;
    run_exercise(terminal, c.keys);
    std::map<std::string, std::string> key = key_row(c.selection);
    EXPECT_EQ(key["outcome"], "sized");
    EXPECT_EQ(key["fault"], "");

    expect_data_and_properties(terminal, key);
    expect_shown(terminal.last_frame_with(24, " Sonuç uygun"), kResultScreen, key);
    const Screen* pass_screen = nullptr;
    for (const Screen& frame : terminal.shown)
        if (shown_after(frame, "Manuel giriş için ENTER, yeni giriş")) pass_screen = &frame;
    ASSERT_NE(pass_screen, nullptr);
    expect_shown(*pass_screen, kPassScreen, key);
    EXPECT_EQ(row_utf8(terminal.screen(), 23), "Thanks for using Zelvaronic!");
}

INSTANTIATE_TEST_SUITE_P(Key, SizedDesign, ::testing::ValuesIn(kSizedCases),
                         [](const auto& info) { return words_name(info.param.name); });

// A fault: the values the screens showed before it, the report's message and
// address, and nothing after the failing formula.
struct FaultCase {
    Case design;
    const char* cause;
    const char* quantity;
    const char* first_missing;                  // the column of the formula that failed
    std::map<std::string, std::string> stored;  // values formed before it, on no screen
    bool shows_properties = true;               // whether the fault comes after the property screen
};

const std::vector<FaultCase> kFaultCases = {
    {{"student 30, parallel flow", "30\r  1\r", selection("30", "parallel", "5", "0.5")},
     "temperature-differences",
     "LMTD",
     "LMTD",
     {{"dT1", " 25"}, {"dT2", "-5"}}},
    {{"student 7, parallel flow, tube 6: no whole tube", "7\r  1\r6\r\r", selection("7", "parallel", "6", "0.5")},
     "no-tubes",
     "D_h",
     "D_h",
     {{"N_tubes", " 0"}, {"A_flow", " 0"}, {"P_wet", " 0"}}},
    {{"a negative velocity", "45\r  2\r5\r-1\r", selection("45", "counter", "5", "-1")},
     "negative-velocity",
     "Nu_c",
     "Nu_c",
     {{"v_c", "-1"}, {"N_tubes", "-5"}}},
    {{"a hot side below 0 degrees: the hot flow, whatever the velocity", "0.5\r  1\r1\r-.4\r",
      selection("0.5", "parallel", "1", "-.4")},
     "design-data",
     "Mh",
     "Mh",
     {{"Q", "-4881.033"}, {"v_c", "-.4"}}},
    {{"an absurd student number: the flow of its design case", "1E37\r", selection("1E37", "counter", "5", "0.5")},
     "other",
     "Mc",
     "Mc",
     {{"Th_in", " 1.5E+37"}, {"Th_out", " 1.5E+37"}, {"Tc_avg", ""}},
     false},
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.design.name; }

class FaultedDesign : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultedDesign, TheKeyNamesTheFaultAndKeepsTheValuesBeforeIt) {
    const FaultCase& c = GetParam();
    SCOPED_TRACE(c.design.name);
    RecordingTerminal terminal;
    run_exercise(terminal, c.design.keys);
    std::map<std::string, std::string> key = key_row(c.design.selection);

    EXPECT_EQ(key["outcome"], "fault");
    // The report's line: message, module and address, as standard output holds it.
    const std::string report_line = key["fault"] + " in module ZELVA    at address " + key["fault_at"];
    EXPECT_EQ(terminal.output.substr(0, report_line.size() + 2), "\r\n" + report_line);
    EXPECT_EQ(key["fault_cause"], c.cause);
    EXPECT_EQ(key["fault_quantity"], c.quantity);
    EXPECT_EQ(key[c.first_missing], "");
    EXPECT_EQ(key["L_single"], "");
    EXPECT_EQ(key["n_pass"], "");
    for (const auto& [column, text] : c.stored) EXPECT_EQ(key.at(column), text) << column;
    if (c.shows_properties) expect_data_and_properties(terminal, key);
}

INSTANTIATE_TEST_SUITE_P(Key, FaultedDesign, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return words_name(info.param.design.name); });

}  // namespace
}  // namespace zelvaronic::testing

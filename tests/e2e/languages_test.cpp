// The English screens beside the Turkish ones: the same numbers and entry
// fields in the same cells on every screen a golden session waits at, and
// the language chosen by ZELVARONIC_LANG alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "console/cp857.hpp"
#include "golden_screen.hpp"
#include "program_run.hpp"
#include "screen_texts.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic::e2e {
namespace {

using Row = std::u32string;  // one code point a cell

Row cells_of(std::string_view utf8) {
    Row row;
    for (std::size_t at = 0; at < utf8.size();) row.push_back(decode_utf8(utf8, at));
    return row;
}

// The 25 rows of a fixture, and its cursor line.
struct Fixture {
    std::vector<Row> rows;
    std::string cursor;
};

Fixture read_screen(const std::string& path) {
    const std::optional<std::string> body = read_fixture(path);
    if (!body) throw std::runtime_error("no fixture " + path);
    Fixture fixture;
    std::istringstream lines(*body);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("cursor:")) fixture.cursor = line;
        const auto bar = line.find('|');
        if (bar == 2 && line.ends_with('|')) fixture.rows.push_back(cells_of(line.substr(3, line.size() - 4)));
    }
    return fixture;
}

// Every text of the Turkish screens that has a digit in it, as cells: blanked
// out of a Turkish row, what digits are left are the numbers the program
// wrote and the ones the student typed.
std::vector<Row> turkish_texts_with_digits() {
    const ScreenTexts& t = screen_texts(Language::tr);
    std::vector<Row> texts;
    for (std::string_view text : {t.title.name, t.start.student_prompt, t.flow.prompt, t.flow.parallel_item,
                                  t.flow.counter_item, t.tube.other_item, t.velocity.prompt, t.passes.ratio_bounds,
                                  t.fault.negative_velocity[0], t.fault.negative_velocity[1]})
        texts.push_back(cells_of(cp857_to_utf8(text)));
    for (const QuantityName& quantity : t.fault.quantities)
        if (quantity.name.find_first_of("0123456789") != std::string_view::npos)
            texts.push_back(cells_of(cp857_to_utf8(quantity.name)));
    return texts;
}

bool in_a_number(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'.' || c == U'-' || c == U'+' || c == U'E'; }

struct Number {
    std::size_t column;  // from 0
    Row text;
};

std::vector<Number> numbers_in(Row row) {
    static const std::vector<Row> texts = turkish_texts_with_digits();
    for (const Row& text : texts)
        for (auto at = row.find(text); at != Row::npos; at = row.find(text, at + text.size()))
            row.replace(at, text.size(), Row(text.size(), U' '));
    std::vector<Number> numbers;
    for (std::size_t at = 0; at < row.size();) {
        if (!in_a_number(row[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < row.size() && in_a_number(row[end])) ++end;
        const Row run = row.substr(at, end - at);
        if (run.find_first_of(U"0123456789") != Row::npos) numbers.push_back({at, run});
        at = end;
    }
    return numbers;
}

std::string utf8_of_row(const Row& row) {
    std::string text;
    for (char32_t c : row) text += utf8_of(c);
    return text;
}

TEST(EnglishScreens, EveryNumberAndEntryStandsInTheCellsOfTheTurkishScreen) {
    int compared = 0;
    for (const auto& session : std::filesystem::directory_iterator(golden_directory())) {
        if (!session.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(session.path())) {
            if (file.path().extension() != ".screen") continue;
            const std::string name = session.path().filename().string() + "/" + file.path().filename().string();
            SCOPED_TRACE(name);
            const Fixture turkish = read_screen(file.path().string());
            const Fixture english = read_screen(english_golden_directory() + "/" + name);
            ASSERT_EQ(turkish.rows.size(), 25u);
            ASSERT_EQ(english.rows.size(), 25u);
            EXPECT_EQ(english.cursor, turkish.cursor);
            for (std::size_t r = 0; r < turkish.rows.size(); ++r) {
                for (const Number& number : numbers_in(turkish.rows[r])) {
                    const Row& row = english.rows[r];
                    const std::size_t end = number.column + number.text.size();
                    const bool same = row.substr(number.column, number.text.size()) == number.text &&
                                      (end == row.size() || !in_a_number(row[end])) &&
                                      (number.column == 0 || !in_a_number(row[number.column - 1]));
                    EXPECT_TRUE(same) << "row " << r + 1 << ", column " << number.column + 1 << ": "
                                      << utf8_of_row(number.text) << " in Turkish, the English row is\n"
                                      << utf8_of_row(row);
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 400);  // the sessions' numbers were found at all
}

// Anything but "en" is Turkish: the language's name is exact.
TEST(EnglishScreens, OnlyEnChoosesEnglish) {
    for (const char* value : {"", "tr", "EN", "en_GB", "fr"}) {
        SCOPED_TRACE(value);
        ProgramRun run("student-45", std::string("ZELVARONIC_LANG=") + value + " {program}");
        run.expect("01-student-prompt", texts::kStudentPrompt, "");
        run.enter("0");
        run.expect_normal_exit(0);
    }
}

}  // namespace
}  // namespace zelvaronic::e2e

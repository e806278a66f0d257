#include "vt/size_notice.hpp"

#include <algorithm>
#include <string_view>

#include "console/screen.hpp"

namespace zelvaronic {

namespace {

// The characters of UTF-8 text: every byte but the continuation bytes.
std::size_t characters_in(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Lines of at most `width` characters, broken at blanks; a word longer than
// the width stands alone on its line and wraps as the terminal wraps it.
std::string wrapped(std::string_view text, std::size_t width) {
    std::string out;
    std::size_t line_length = 0;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        const std::size_t length = characters_in(word);
        if (line_length > 0 && line_length + 1 + length > width) {
            out += "\r\n";
            line_length = 0;
        } else if (line_length > 0) {
            out += ' ';
            ++line_length;
        }
        out += word;
        line_length += length;
    }
    return out;
}

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "1 satır ve 20 sütun" / "1 row and 20 columns": how much the window lacks.
std::string lacking(int rows, int columns, const char* row, const char* rows_word, const char* column,
                    const char* columns_word, const char* and_word) {
    std::string text;
    if (rows > 0) text = counted(rows, row, rows_word);
    if (rows > 0 && columns > 0) text += std::string(" ") + and_word + " ";
    if (columns > 0) text += counted(columns, column, columns_word);
    return text;
}

}  // namespace

bool fits_screen(int rows, int columns) { return rows >= kScreenRows && columns >= kScreenColumns; }

std::string size_notice(int rows, int columns) {
    const std::string needed = std::to_string(kScreenColumns) + "x" + std::to_string(kScreenRows);
    const std::string has = std::to_string(columns) + "x" + std::to_string(rows);
    const int more_rows = std::max(0, kScreenRows - rows);
    const int more_columns = std::max(0, kScreenColumns - columns);
    const std::string turkish = "Pencere çok küçük: " + needed + " gerekir, şu an " + has + ". Pencereyi " +
                                lacking(more_rows, more_columns, "satır", "satır", "sütun", "sütun", "ve") +
                                " büyütün.";
    const std::string english = "Window too small: needs " + needed + ", has " + has + ". Enlarge it by " +
                                lacking(more_rows, more_columns, "row", "rows", "column", "columns", "and") + ".";
    const auto width = static_cast<std::size_t>(std::max(columns, 1));
    // The scroll region reset comes first, as it moves the cursor home; a
    // word wider than the window wraps, so autowrap is on.
    return "\x1b[r\x1b[0m\x1b[?7h\x1b[?25l\x1b[2J\x1b[H" + wrapped(turkish, width) + "\r\n" + wrapped(english, width);
}

}  // namespace zelvaronic

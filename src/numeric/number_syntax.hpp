#pragma once
// The number entry syntax shared by typed numbers and the property table rows.

#include <cstddef>
#include <span>
#include <string_view>

namespace zelvaronic {

struct ScanResult {
    float value;
    std::size_t stop;  // first character after the item and the blanks behind it
};

// Converts one number item of text from index start. Throws RunTimeFault with
// Overflow or TypeMismatch.
ScanResult scan_number(std::string_view text, std::size_t start);

// The read position over a set of comma-separated text rows.
struct RowReader {
    std::span<const std::string_view> rows;
    std::size_t row = 0;
    std::size_t position = 0;
};

// The next number of the rows, in row order.
float read_row_number(RowReader& reader);

}  // namespace zelvaronic

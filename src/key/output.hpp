#pragma once
// The answer key written out row by row, as the designs are worked out: an
// aligned table or a sheet of name and value to read in a terminal, CSV
// (RFC 4180) for a spreadsheet, or JSON, one object a design. A writer keeps
// nothing of a row once it has written it.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvaronic::key {

enum class Format { Text, Sheet, Csv, Json };

// The formats by the names --format takes, in the order its help lists them.
struct FormatName {
    std::string_view name;
    Format format;
};
std::span<const FormatName> format_names();

// The separators of a spreadsheet's locale: "," and "." in general use; ";"
// and a decimal comma where the comma is the decimal sign (Turkish).
enum class CsvLocale { Plain, Turkish };

// One column as the writers lay it out.
struct Field {
    std::string name;
    std::size_t widest;  // the widest text it can hold, in characters: the table's width for it
    bool number;         // a number text, whose decimal point a locale may change
};

// The columns a UTF-8 text takes in a terminal: one a character (a name from
// a class list may hold letters beyond ASCII).
std::size_t text_width(std::string_view text);

// Texts appended to `out`, which the caller empties as it likes. An empty
// text is a value not reached: an empty cell, or null in JSON.
class RowWriter {
public:
    virtual ~RowWriter() = default;
    virtual void begin(std::string& out) = 0;
    virtual void row(std::string& out, std::span<const std::string> texts) = 0;
    virtual void end(std::string& out) = 0;
};

std::unique_ptr<RowWriter> make_writer(Format format, std::vector<Field> fields, CsvLocale locale = CsvLocale::Plain);

}  // namespace zelvaronic::key

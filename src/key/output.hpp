#pragma once
// The answer key written out: an aligned table to read in a terminal, CSV
// (RFC 4180) for a spreadsheet, or JSON, one object a design.

#include <string>
#include <string_view>
#include <vector>

namespace zelvaronic::key {

enum class Format { Text, Csv, Json };

using Rows = std::vector<std::vector<std::string>>;

// The header and the rows, each row's texts in the order of the names. An
// empty text is a value not reached: an empty field in the table and in CSV,
// null in JSON.
std::string format_rows(Format format, const std::vector<std::string_view>& names, const Rows& rows);

}  // namespace zelvaronic::key

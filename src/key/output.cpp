#include "key/output.hpp"

#include <algorithm>
#include <cstdio>

namespace zelvaronic::key {

namespace {

constexpr std::string_view kColumnGap = "  ";

// Columns as wide as their longest text, left aligned so that the sign
// positions of a column's numbers stand one under the other.
std::string as_table(const std::vector<std::string_view>& names, const Rows& rows) {
    std::vector<std::size_t> widths;
    for (std::string_view name : names) widths.push_back(name.size());
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());

    std::string out;
    auto put_line = [&](auto&& text_of) {
        std::string line;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string_view text = text_of(i);
            line += text;
            if (i + 1 < names.size()) line.append(widths[i] - text.size(), ' ').append(kColumnGap);
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        out += '\n';
    };
    put_line([&](std::size_t i) { return names[i]; });
    for (const auto& row : rows) put_line([&](std::size_t i) { return std::string_view(row[i]); });
    return out;
}

// A field quoted when it holds a comma, a quote or a line break; its quotes doubled.
void put_csv_field(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

template <class Texts>
void put_csv_record(std::string& out, const Texts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ',';
        put_csv_field(out, texts[i]);
    }
    out += "\r\n";
}

std::string as_csv(const std::vector<std::string_view>& names, const Rows& rows) {
    std::string out;
    put_csv_record(out, names);
    for (const auto& row : rows) put_csv_record(out, row);
    return out;
}

void put_json_string(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

// An array of objects, one a line.
std::string as_json(const std::vector<std::string_view>& names, const Rows& rows) {
    std::string out = "[";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += r == 0 ? "\n{" : ",\n{";
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) out += ", ";
            put_json_string(out, names[i]);
            out += ": ";
            if (rows[r][i].empty())
                out += "null";
            else
                put_json_string(out, rows[r][i]);
        }
        out += '}';
    }
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}

}  // namespace

std::string format_rows(Format format, const std::vector<std::string_view>& names, const Rows& rows) {
    switch (format) {
        case Format::Text: return as_table(names, rows);
        case Format::Csv: return as_csv(names, rows);
        case Format::Json: return as_json(names, rows);
    }
    return {};
}

}  // namespace zelvaronic::key

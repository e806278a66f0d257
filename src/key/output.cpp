#include "key/output.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zelvaronic::key {

namespace {

constexpr std::string_view kColumnGap = "  ";
static_assert(kColumnGap.find_first_not_of(' ') == std::string_view::npos, "the table pads with blanks");

constexpr std::array kFormatNames = std::to_array<FormatName>({
    {"text", Format::Text},
    {"sheet", Format::Sheet},
    {"csv", Format::Csv},
    {"json", Format::Json},
});

// Columns as wide as the longest text they can hold, left aligned so that
// the sign positions of a column's numbers stand one under the other, and
// every row lines up with the header however many follow.
class TableWriter : public RowWriter {
public:
    explicit TableWriter(std::vector<Field> fields) : fields_(std::move(fields)) {
        // Worked out once, not again for every row.
        for (const Field& field : fields_) widths_.push_back(std::max(field.widest, text_width(field.name)));
    }

    void begin(std::string& out) override {
        put_line(out, false, [&](std::size_t i) { return std::string_view(fields_[i].name); });
    }
    void row(std::string& out, std::span<const std::string> texts) override {
        put_line(out, true, [&](std::size_t i) { return std::string_view(texts[i]); });
    }
    void end(std::string&) override {}

private:
    template <class TextOf>
    void put_line(std::string& out, bool cells, TextOf&& text_of) {
        const std::size_t start = out.size();
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const std::string_view text = text_of(i);
            out += text;
            const std::size_t width = widths_[i];
            // A number's text is ASCII, a byte a character: no need to count.
            const std::size_t taken = cells && fields_[i].number ? text.size() : text_width(text);
            // The padding and the gap, both blanks, in one append.
            if (i + 1 < fields_.size()) out.append(width - std::min(width, taken) + kColumnGap.size(), ' ');
        }
        const std::size_t last = out.find_last_not_of(' ');
        out.resize(last == std::string::npos || last < start ? start : last + 1);
        out += '\n';
    }

    std::vector<Field> fields_;
    std::vector<std::size_t> widths_;
};

// Each design as a list of name and value, one a line, the values in one
// column as on the screens; a blank line between designs.
class SheetWriter : public RowWriter {
public:
    // Each line's name with the blanks up to the values is made once here,
    // not again for every design.
    explicit SheetWriter(const std::vector<Field>& fields) {
        std::size_t name_width = 0;
        for (const Field& field : fields) name_width = std::max(name_width, text_width(field.name));
        for (const Field& field : fields) {
            names_.push_back(field.name);
            padded_names_.push_back(field.name + std::string(name_width - text_width(field.name), ' ') +
                                    std::string(kColumnGap));
        }
    }

    void begin(std::string&) override {}
    void row(std::string& out, std::span<const std::string> texts) override {
        if (rows_++ > 0) out += '\n';
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (texts[i].empty())
                out += names_[i];
            else
                out.append(padded_names_[i]) += texts[i];
            out += '\n';
        }
    }
    void end(std::string&) override {}

private:
    std::vector<std::string> names_, padded_names_;
    std::size_t rows_ = 0;
};

// RFC 4180: records ended by CR LF, a field quoted when it holds the
// separator, a quote or a line break, its quotes doubled. A number's cell
// drops the blank of its sign position, which a spreadsheet would keep as
// text.
class CsvWriter : public RowWriter {
public:
    CsvWriter(std::vector<Field> fields, CsvLocale locale)
        : fields_(std::move(fields)),
          separator_(locale == CsvLocale::Turkish ? ';' : ','),
          decimal_(locale == CsvLocale::Turkish ? ',' : '.') {
        // One look-up a character for whether a field needs its quotes.
        for (char c : {separator_, '"', '\r', '\n'}) quoted_[static_cast<unsigned char>(c)] = true;
    }

    void begin(std::string& out) override {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (i > 0) out += separator_;
            put_field(out, fields_[i].name);
        }
        out += "\r\n";
    }
    void row(std::string& out, std::span<const std::string> texts) override {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (i > 0) out += separator_;
            if (fields_[i].number)
                put_number(out, texts[i]);
            else
                put_field(out, texts[i]);
        }
        out += "\r\n";
    }
    void end(std::string&) override {}

private:
    void put_number(std::string& out, std::string_view text) {
        if (text.starts_with(' ')) text.remove_prefix(1);
        if (decimal_ == '.') return put_field(out, text);
        std::string local(text);
        std::ranges::replace(local, '.', decimal_);
        put_field(out, local);
    }
    void put_field(std::string& out, std::string_view field) {
        const bool plain = std::ranges::none_of(field, [&](char c) { return quoted_[static_cast<unsigned char>(c)]; });
        if (plain) {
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

    std::vector<Field> fields_;
    char separator_;
    char decimal_;
    std::array<bool, 256> quoted_{};
};

bool needs_json_escape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

void put_json_string(std::string& out, std::string_view text) {
    out += '"';
    // Most texts are numbers and names: they go as they are.
    if (std::ranges::none_of(text, needs_json_escape)) {
        out.append(text).append(1, '"');
        return;
    }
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
class JsonWriter : public RowWriter {
public:
    // Each member's name, with what stands before its value, is written out
    // once here rather than again for every row.
    explicit JsonWriter(const std::vector<Field>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string& before = before_values_.emplace_back(i > 0 ? ", " : "{");
            put_json_string(before, fields[i].name);
            before += ": ";
        }
    }

    void begin(std::string& out) override { out += '['; }
    void row(std::string& out, std::span<const std::string> texts) override {
        out += rows_++ == 0 ? "\n" : ",\n";
        for (std::size_t i = 0; i < before_values_.size(); ++i) {
            out += before_values_[i];
            if (texts[i].empty())
                out += "null";
            else
                put_json_string(out, texts[i]);
        }
        out += '}';
    }
    void end(std::string& out) override { out += rows_ == 0 ? "]\n" : "\n]\n"; }

private:
    std::vector<std::string> before_values_;
    std::size_t rows_ = 0;
};

}  // namespace

std::span<const FormatName> format_names() { return kFormatNames; }

std::size_t text_width(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::unique_ptr<RowWriter> make_writer(Format format, std::vector<Field> fields, CsvLocale locale) {
    switch (format) {
        case Format::Text: return std::make_unique<TableWriter>(std::move(fields));
        case Format::Sheet: return std::make_unique<SheetWriter>(fields);
        case Format::Csv: return std::make_unique<CsvWriter>(std::move(fields), locale);
        case Format::Json: return std::make_unique<JsonWriter>(fields);
    }
    return nullptr;
}

}  // namespace zelvaronic::key

/*
 * Turns the text of a class list into students with their design numbers, and finds those whose
 * numbers coincide. read_roster picks the separator from the first line, has records_of split the
 * text into records, and takes the first record as the header. It then looks up the school number
 * column and sorts the later records into students and left_out. Errors in the header throw, while
 * a bad record costs only itself. shared_cases works on the finished roster and hands back
 * pointers into it.
 */
#include "key/roster.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

#include "key/selection.hpp"

namespace zelvaronic::key {

namespace {

struct Record {
    std::size_t line;
    std::vector<std::string> fields;
};

// The cast to unsigned keeps UTF-8 bytes from 0x80 up out of the control test, where a signed char
// would be negative. An ESC byte comes out as the four characters \x1B.
std::string visible(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

// The result is a view into the argument, so the text behind it must outlive it.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The records of the text, each with its first line; a quoted field may hold
// separators, doubled quotes and line breaks. Blank lines are skipped.
std::vector<Record> records_of(std::string_view text, char separator) {
    std::vector<Record> records;
    std::size_t line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        // Takes the line number before the fields are read, since quoted line breaks move it on.
        Record record{line, {}};
        std::string field;
        bool quoted = false;
        bool any = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted) {
                // Must come before the test for a closing quote: "a""b" gives a"b.
                if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    // Counted so that later records still report their true line.
                    if (c == '\n') ++line;
                    field += c;
                }
            } else if (c == '"') {
                quoted = true;
                any = true;
            } else if (c == separator) {
                record.fields.push_back(std::move(field));
                // A moved-from string has no guaranteed content, so it is emptied before reuse.
                field.clear();
                any = true;
            } else if (c == '\n' || c == '\r') {
                // CR LF counts as one line end. The break skips the loop's own ++i, hence the step
                // here.
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                ++i;
                ++line;
                break;
            } else {
                field += c;
                any = true;
            }
        }
        // A line holding just "" or a separator has set any, so it stays a record.
        if (!any && field.empty()) continue;
        record.fields.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

bool is_school_number_column(std::string_view name) {
    name = trimmed(name);
    for (std::string_view known : kSchoolNumberColumns) {
        if (name.size() != known.size()) continue;
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        // Only the header's side is lowered, so the known names must be in lower case.
        if (std::ranges::equal(name, known, [&](char a, char b) { return lower(a) == b; })) return true;
    }
    return false;
}

}  // namespace

Roster read_roster(std::string_view text) {
    // Left in place, it would become part of the first column's name and hide a school_number
    // there.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's byte order mark
    const std::string_view first_line = text.substr(0, text.find('\n'));
    const char separator =
        first_line.find(',') == std::string_view::npos && first_line.find(';') != std::string_view::npos ? ';' : ',';
    std::vector<Record> records = records_of(text, separator);
    if (records.empty()) throw BadInput("--roster: the file has no header row");

    Roster roster;
    // The field count, one past the last index, stands for "not found"; the first matching column
    // wins.
    std::size_t number_column = records[0].fields.size();
    for (std::size_t i = 0; i < records[0].fields.size(); ++i) {
        roster.columns.push_back(visible(trimmed(records[0].fields[i])));
        if (number_column == records[0].fields.size() && is_school_number_column(records[0].fields[i]))
            number_column = i;
    }
    if (number_column == roster.columns.size())
        throw BadInput("--roster: the header has no school_number (or okul_no) column");

    for (std::size_t r = 1; r < records.size(); ++r) {
        Record& record = records[r];
        // Short records gain empty cells and long ones lose their surplus, so number_column is a
        // valid index.
        record.fields.resize(roster.columns.size());
        const std::string_view number = trimmed(record.fields[number_column]);
        if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
            roster.left_out.push_back(
                {record.line, "the school number '" + visible(number) + "' is not a whole number; left out"});
            continue;
        }
        // 20231405 gives "05" and so 5; a lone 7 stays 7. With two digits at most, stoi cannot
        // overflow.
        const std::string_view digits = number.substr(number.size() - std::min<std::size_t>(2, number.size()));
        const int student = std::stoi(std::string(digits));
        if (student == 0) {
            roster.left_out.push_back({record.line, "the school number '" + std::string(number) +
                                                        "' ends in 00, which ends the exercise; left out"});
            continue;
        }
        RosterStudent entry{record.line, {}, static_cast<float>(student)};
        for (const std::string& field : record.fields) entry.cells.push_back(visible(field));
        roster.students.push_back(std::move(entry));
    }
    return roster;
}

// The pointers hold only while roster.students lives unchanged. Float keys compare exactly here,
// being whole numbers from 1 to 99, and the map puts the groups in ascending order.
std::vector<std::vector<const RosterStudent*>> shared_cases(const Roster& roster) {
    std::map<float, std::vector<const RosterStudent*>> by_number;
    for (const RosterStudent& student : roster.students) by_number[student.student].push_back(&student);
    std::vector<std::vector<const RosterStudent*>> shared;
    for (auto& [number, students] : by_number)
        if (students.size() > 1) shared.push_back(std::move(students));
    return shared;
}

}  // namespace zelvaronic::key

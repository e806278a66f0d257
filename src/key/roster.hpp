#pragma once
// A class list for the answer key: a CSV file with a header row whose column
// school_number (or okul_no) holds each student's full school number. The
// exercise asks for its last two digits, which give the student number.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelvaronic::key {

struct RosterStudent {
    std::size_t line;                // where the record starts in the file, from 1
    std::vector<std::string> cells;  // the record's fields, in the header's order
    float student;                   // the last two digits of the school number
};

// A record left out, with the line that says why.
struct RosterProblem {
    std::size_t line;
    std::string message;
};

struct Roster {
    std::vector<std::string> columns;  // the header's names, in order
    std::vector<RosterStudent> students;
    std::vector<RosterProblem> left_out;
};

// The names the school number's column goes by.
inline constexpr std::string_view kSchoolNumberColumns[] = {"school_number", "okul_no"};

// Reads the file's text: fields separated by commas, or by semicolons where
// the header holds no comma (a spreadsheet set to Turkish), quoted as RFC 4180
// quotes them. A control character in a field is kept as \xHH text, so that
// the key never writes it to a terminal. Throws BadInput when the text has no
// header or no school number column.
Roster read_roster(std::string_view text);

// The students who share their student number, and so their design case,
// with another: grouped by student number, in the roster's order within each.
std::vector<std::vector<const RosterStudent*>> shared_cases(const Roster& roster);

}  // namespace zelvaronic::key

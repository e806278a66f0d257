#pragma once
// The report's own words, one table per language. The screens inside it
// keep their own texts; the table's column names and the reproduce lines are
// the answer key's and stay the same in every language.

#include <string_view>

#include "language/language.hpp"

namespace zelvaronic::report {

struct ReportTexts {
    std::string_view language_tag;  // the document's lang attribute
    std::string_view title;
    std::string_view build;
    std::string_view date;
    std::string_view students;
    std::string_view screens;
    std::string_view wait;  // "Wait 3", before the number
    std::string_view designs;
    std::string_view design;  // "Design 2", before the number
    std::string_view pictures;
    std::string_view reproduce;
    std::string_view notes;
    std::string_view no_notes;
    std::string_view code;
    std::string_view code_hint;
    // The notes, each said of one design.
    std::string_view cold_reynolds_low;
    std::string_view hot_reynolds_low;
    std::string_view one_tube;
    std::string_view ratio_outside;
    std::string_view ended_in_fault;  // the fault's message follows
    std::string_view no_pass_fits;
    std::string_view pass_screen_not_reached;
};

const ReportTexts& report_texts(Language language);

}  // namespace zelvaronic::report

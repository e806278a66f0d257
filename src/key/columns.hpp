#pragma once
// The columns of the answer key, one row a design. A value is the number text
// the screens show for it (sign position and numeral, without the blank that
// follows a number on screen); a value the design did not reach is empty.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "key/design_row.hpp"
#include "key/output.hpp"
#include "model/fault_cause.hpp"

namespace zelvaronic::key {

// The longest number text: a sign position, seven digits, the point and a
// two-digit exponent (-1.234568E-07).
inline constexpr std::size_t kWidestNumber = 13;

struct Column {
    std::string_view name;
    std::string (*text)(const DesignRow&);
    std::size_t widest = kWidestNumber;  // the longest text it can hold
    bool number = true;                  // a number text, else a name
};

// In their order: the design chosen, the data screen, the property screen,
// the temperature differences and the LMTD, the result screen, the pass
// screen, then how the design ended.
std::span<const Column> key_columns();

// The columns as the writers lay them out.
std::vector<Field> key_fields();

// The texts of a row's columns, in their order, after those in `texts`.
void add_row_texts(const DesignRow& row, std::vector<std::string>& texts);

// The stable names of how a design ends and of a fault's cause.
std::string_view outcome_name(Outcome outcome);
std::string_view cause_name(FaultCause cause);

// The tube's name in ASCII (1-1/2" for the 1 ½ inch pipe), "User defined"
// for a tube of one's own as on the result screen.
std::string_view tube_name(const TubeChoice& tube);

}  // namespace zelvaronic::key

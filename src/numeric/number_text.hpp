#pragma once
// The display form of a number: a sign position, then at most seven
// significant digits in fixed or exponent form (" 40", "-.5", " 1.234568E+07").

#include <string>

namespace zelvaronic {

// The code page 857 text of a single, without the trailing blank that
// put_number adds. Has no state and cannot fail.
std::string number_text(float value);

}  // namespace zelvaronic

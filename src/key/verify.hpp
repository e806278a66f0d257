#pragma once
// zelvaronic-key --verify: a report checked against the key. Each design is
// worked out again from the choices its reproduce line names, and every cell
// of the report's check lines, the line itself and the code must be what the
// key makes of them.

#include <functional>
#include <string>
#include <string_view>

#include "key/selection.hpp"

namespace zelvaronic::key {

inline constexpr int kGenuine = 0;
inline constexpr int kChanged = 1;
inline constexpr int kNotAReport = 2;

struct Verdict {
    int status;
    std::string line;  // the one line said of it
};

// `read_line` reads a reproduce line as the key reads its command line;
// BadInput when it cannot.
using LineReader = std::function<Selection(const std::string& line)>;

Verdict verify_report(std::string_view content, const LineReader& read_line);

}  // namespace zelvaronic::key

// placeholder until the display format lands
#include "console/number_text.hpp"
#include <cstdio>
namespace zelvaronic {
std::string number_text(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%.7G", value < 0 ? "" : " ", static_cast<double>(value));
    return buffer;
}
}  // namespace zelvaronic

#pragma once
// Names of parameterised cases, so that ctest lists and picks each case by
// what it is rather than by its index or a dump of its bytes. A name may hold
// only letters, digits and underscores.

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace zelvaronic::testing {

// The words and numbers of a description joined by underscores:
// "student 7, parallel flow" is student_7_parallel_flow.
inline std::string words_name(std::string_view description) {
    std::string name;
    bool gap = false;
    for (const char ch : description) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            if (gap && !name.empty()) name += '_';
            name += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// Typed text with every character kept, the signs spelt out, so that "12"
// and " 12 " or "&H1F" and "H1F" stay apart: " &H1F " is _AmpH1F_.
inline std::string spelt_name(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string name;
    for (const char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += ch;
            continue;
        }
        switch (ch) {
            case ' ': name += '_'; break;
            case '.': name += "Dot"; break;
            case ',': name += "Comma"; break;
            case '-': name += "Minus"; break;
            case '+': name += "Plus"; break;
            case '&': name += "Amp"; break;
            case '%': name += "Percent"; break;
            case '!': name += "Bang"; break;
            case '#': name += "Hash"; break;
            case '\t': name += "Tab"; break;
            case '\r': name += "Return"; break;
            case '\n': name += "Newline"; break;
            default: {
                char hex[8];
                std::snprintf(hex, sizeof hex, "Byte%02X", static_cast<unsigned char>(ch));
                name += hex;
            }
        }
    }
    return name;
}

}  // namespace zelvaronic::testing

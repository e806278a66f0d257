#include "report/verification_code.hpp"

#include <cstdint>
#include <string_view>

namespace zelvaronic::report {

namespace {

// FNV-1a, 64 bits: short, and any change of a byte changes it.
struct Checksum {
    std::uint64_t value = 0xcbf29ce484222325ull;
    void add(std::string_view text) {
        for (const char c : text) {
            value ^= static_cast<unsigned char>(c);
            value *= 0x100000001b3ull;
        }
    }
};

// Crockford's base 32: no I, L, O or U to misread.
constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

}  // namespace

std::string verification_code(const std::vector<DesignTried>& designs) {
    Checksum sum;
    for (const DesignTried& design : designs) {
        for (const std::string& cell : table_cells(design)) {
            sum.add(cell);
            sum.add("\t");
        }
        sum.add(reproduce_line(design));
        sum.add("\n");
    }
    std::string code = "ZV";
    std::uint64_t bits = sum.value;
    for (int i = 0; i < 12; ++i) {
        if (i % 4 == 0) code += '-';
        code += kDigits[bits & 31];
        bits >>= 5;
    }
    return code;
}

}  // namespace zelvaronic::report

#pragma once
// Operands for the tests of the 80-bit type, built bit by bit from a fixed
// seed so that every processor sees the same sequence: the whole exponent
// range, subnormals, significands next to powers of two and to the rounding
// midpoints of single and double, few-bit significands, and pairs whose
// results land next to the subnormal and overflow boundaries or cancel.

#include <cstdint>

#include "numeric/float80.hpp"

namespace zelvaronic::testing {

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide,
    SquareRoot,
    ToSingle,
    ToDouble,
    FromSingle,
    FromDouble,
    FromInt,
    Nearest,
    Floor
};

inline constexpr Operation kOperations[] = {
    Operation::Add,        Operation::Subtract, Operation::Multiply, Operation::Divide,
    Operation::SquareRoot, Operation::ToSingle, Operation::ToDouble, Operation::FromSingle,
    Operation::FromDouble, Operation::FromInt,  Operation::Nearest,  Operation::Floor,
};

const char* operation_name(Operation operation);

// SplitMix64: a fixed sequence of 64-bit words.
class Bits {
public:
    explicit Bits(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }

private:
    std::uint64_t state_;
};

// The 80-bit encoding of one operand.
struct Encoded {
    std::uint16_t sign_exponent;
    std::uint64_t significand;
};

// One case of an operation: its operands as encodings (a conversion from
// single, double or int64 reads its operand from the low bits of a's
// significand).
struct Case {
    Encoded a;
    Encoded b;
};

class OperandSource {
public:
    OperandSource(Operation operation, std::uint64_t seed) : operation_(operation), bits_(seed) {}
    Case next();

private:
    Encoded any_operand();
    Encoded near_to(const Encoded& other, int exponent_offset);
    std::uint64_t significand(int biased_exponent);

    Operation operation_;
    Bits bits_;
};

// The operation on the portable type, as the 80-bit encoding of its result
// (a conversion to single or double puts that format's bits in the
// significand).
Encoded portable_result(Operation operation, const Case& c);

Float80 decode(const Encoded& e);
Encoded encode(const Float80& x);

}  // namespace zelvaronic::testing

/*
 * Feeds short texts to scan_number and read_row_number and checks the single, the stopping place
 * or the fault that comes back. scan_line folds a scan into one Outcome, which both parameterised
 * suites judge: ScanValue expects a number that uses up the whole line, ScanRefused expects a
 * leftover or a fault. Separate tests cover the sign of zero, rounding at ties and the stop
 * position. The row tests call one RowReader repeatedly, so their expectations depend on the order
 * of the calls.
 */
#include "numeric/number_syntax.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "numeric/extended.hpp"
#include "support/case_names.hpp"

namespace zelvaronic {
namespace {

// What one typed line comes to: a number read to its end, a number followed
// by something else (refused with "Redo from start"), or a fault.
struct Outcome {
    // Tells which other field counts: value for Value, fault for Fault, neither for Redo. The
    // unused fields keep their defaults, so check the kind before reading them.
    enum class Kind { Value, Redo, Fault } kind;
    float value = 0;
    FaultKind fault = FaultKind::Overflow;
};

// Scans once from position 0. "12abc" stops before its end and gives Redo, while "1E39" throws and
// gives Fault.
Outcome scan_line(std::string_view text) {
    try {
        const ScanResult scanned = scan_number(text, 0);
        // Blanks behind the number belong to the scan, so " 12 " must stop at 4, its full length,
        // to count as a value.
        if (scanned.stop != text.size()) return {Outcome::Kind::Redo};
        return {Outcome::Kind::Value, scanned.value};
    } catch (const RunTimeFault& fault) {
        // Only RunTimeFault turns into an outcome; another exception would leave scan_line and
        // fail the test.
        return {Outcome::Kind::Fault, 0, fault.kind};
    }
}

struct ValueCase {
    const char* text;
    float value;
};

class ScanValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ScanValue, ReadsTheWholeLine) {
    const Outcome outcome = scan_line(GetParam().text);
    // The kind has to be settled first: a Redo or Fault outcome holds value 0 and would otherwise
    // match the rows that expect 0, such as ".".
    ASSERT_EQ(outcome.kind, Outcome::Kind::Value) << '"' << GetParam().text << '"';
    // The comparison is exact, with no tolerance, but it takes -0 and +0 as equal; the sign of
    // zero has its own test below.
    EXPECT_EQ(outcome.value, GetParam().value) << '"' << GetParam().text << '"';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EntrySyntax, ScanValue,
    ::testing::Values(
        ValueCase{"", 0}, ValueCase{"   ", 0}, ValueCase{"12", 12}, ValueCase{" 12 ", 12},
        ValueCase{"1 2", 12}, ValueCase{"1\r2", 12}, ValueCase{"-\r7", -7}, ValueCase{"+12", 12}, ValueCase{"12!", 12}, ValueCase{"12#", 12},
        ValueCase{"12%", 12}, ValueCase{"12&", 12}, ValueCase{"\t12\n", 12}, ValueCase{"1 2.5", 12.5f},
        ValueCase{"-0.5", -0.5f}, ValueCase{"- .5", -0.5f}, ValueCase{"- 7", -7}, ValueCase{"5.", 5},
        ValueCase{"1.307E-3", 1.307e-3f}, ValueCase{"1.307e-3", 1.307e-3f}, ValueCase{"2E3", 2000},
        ValueCase{"2d3", 2000}, ValueCase{"2 E 3", 2000}, ValueCase{"2E+3", 2000}, ValueCase{"2D+ 3", 2000},
        ValueCase{"2E", 2}, ValueCase{"2E-", 2}, ValueCase{".", 0}, ValueCase{"-", 0}, ValueCase{"-0", 0},
        ValueCase{"E5", 0}, ValueCase{"1E-50", 0}, ValueCase{"0E99999", 0}, ValueCase{"1E-99999", 0},
        ValueCase{"1E-18446744073709551615", 0},
        ValueCase{"000.00012", 1.2e-4f}, ValueCase{"12.5!", 12.5f}, ValueCase{"12.5#", 12.5f},
        ValueCase{"3.4028235E38", std::numeric_limits<float>::max()},
        ValueCase{"1E-40", 9.99994610e-41f}, ValueCase{"32767%", 32767}, ValueCase{"-32768%", -32768},
        ValueCase{"2147483647&", 2147483647.0f}, ValueCase{"-2147483648&", -2147483648.0f},
        // More than 18 significant digits: the rest still place the point.
        ValueCase{"1234567890123456789012", 1234567890123456789012.0f},
        ValueCase{"0.1234567890123456789012", 0.1234567890123456789012f},
        // The & forms: 16 bits when the upper half is zero, 32 bits otherwise.
        ValueCase{"&H1F", 31}, ValueCase{"&h1f", 31}, ValueCase{" &H1F ", 31}, ValueCase{"&HFFFF", -1},
        ValueCase{"&H10000", 65536}, ValueCase{"&HFFFFFFFF", -1}, ValueCase{"&H7FFFFFFF", 2147483647.0f},
        ValueCase{"&O17", 15}, ValueCase{"&o17", 15}, ValueCase{"&17", 15}, ValueCase{"&H-1F", -31},
        ValueCase{"&HFFFF%", -1}, ValueCase{"&H1F&", 31}, ValueCase{"&H1F!", 31}),
    [](const auto& info) { return testing::spelt_name(info.param.text); });
// clang-format on

TEST(ScanNumber, MinusZeroAndVanishingNumbersGivePlusZero) {
    for (const char* text : {"-0", "-0.000", "-", "-E5"}) {
        const Outcome outcome = scan_line(text);
        ASSERT_EQ(outcome.kind, Outcome::Kind::Value) << text;
        // signbit is needed because -0.0f == 0.0f holds, so comparing the values could not tell
        // the two zeros apart.
        EXPECT_FALSE(std::signbit(outcome.value)) << text;
    }
}

// The value goes through the 80-bit format, the nearest double and the
// nearest single, so it matches the single a compiler makes of the literal.
TEST(ScanNumber, RoundsLikeTheLiteral) {
    // Above 2^24 singles lie 2 apart, so the last two rows are ties that go to the even
    // significand: 16777217 falls back to 16777216, while 16777219, halfway between 16777218 and
    // 16777220, goes up.
    const std::array<std::pair<const char*, float>, 6> cases = {{
        // clang-format off
        {"0.1", 0.1f}, {"999.9", 999.9f}, {"4.184E-4", 4.184e-4f}, {"1.79E-3", 1.79e-3f},
        {"16777217", 16777216.0f}, {"16777219", 16777220.0f},
        // clang-format on
    }};
    // The kind needs no check here: a refused line would give 0, which none of these rows expects.
    for (const auto& [text, expected] : cases) EXPECT_EQ(scan_line(text).value, expected) << text;
}

struct RefusedCase {
    const char* text;
    std::optional<FaultKind> fault;  // nothing: "Redo from start" alone
};

class ScanRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ScanRefused, IsNotOneNumber) {
    const Outcome outcome = scan_line(GetParam().text);
    if (GetParam().fault) {
        // The kind comes first because fault defaults to Overflow: a plain Redo would otherwise
        // pass as an expected overflow.
        ASSERT_EQ(outcome.kind, Outcome::Kind::Fault) << GetParam().text;
        EXPECT_EQ(outcome.fault, *GetParam().fault) << GetParam().text;
    } else {
        EXPECT_EQ(outcome.kind, Outcome::Kind::Redo) << GetParam().text;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EntrySyntax, ScanRefused,
    ::testing::Values(
        RefusedCase{"abc", {}}, RefusedCase{"12abc", {}}, RefusedCase{"1,5", {}}, RefusedCase{"0,5", {}},
        RefusedCase{"1.2.3", {}}, RefusedCase{"--5", {}}, RefusedCase{"5-", {}}, RefusedCase{"12%%", {}},
        RefusedCase{"&H 1F", {}}, RefusedCase{"\x01", {}},
        RefusedCase{"1E39", FaultKind::Overflow}, RefusedCase{"-1E39", FaultKind::Overflow},
        RefusedCase{"3.4028236E38", FaultKind::Overflow}, RefusedCase{"1E400", FaultKind::Overflow},
        RefusedCase{"1E99999", FaultKind::Overflow},
        RefusedCase{"1E9223372036854775808", FaultKind::Overflow}, RefusedCase{"1E32767", FaultKind::Overflow},
        RefusedCase{"&H100000000", FaultKind::Overflow},
        RefusedCase{"12.5%", FaultKind::TypeMismatch}, RefusedCase{"40000%", FaultKind::TypeMismatch},
        RefusedCase{"32768%", FaultKind::TypeMismatch}, RefusedCase{"-32769%", FaultKind::TypeMismatch},
        RefusedCase{"1E2%", FaultKind::TypeMismatch}, RefusedCase{"2.0&", FaultKind::TypeMismatch},
        RefusedCase{"2147483648&", FaultKind::TypeMismatch}, RefusedCase{"&H10000%", FaultKind::TypeMismatch}),
    [](const auto& info) { return testing::spelt_name(info.param.text); });
// clang-format on

TEST(ScanNumber, StopsAfterTheBlanksBehindTheItem) {
    // The comma stands at index 5, behind the blank at 4, so the scan takes the blank but leaves
    // the comma. The second scan starts at 6, past the comma, and skips the blank before the 2.
    const std::string_view text = " 1.5 , 2";
    const ScanResult scanned = scan_number(text, 0);
    EXPECT_EQ(scanned.value, 1.5f);
    EXPECT_EQ(scanned.stop, 5u);
    EXPECT_EQ(scan_number(text, 6).value, 2.0f);
}

TEST(ReadRowNumber, ReadsThroughCommasAndOnToTheNextRow) {
    const std::array<std::string_view, 2> rows = {" 0, 1.002, 1.307E-3", " -4.5,&H10"};
    RowReader reader{rows};
    EXPECT_EQ(read_row_number(reader), 0.0f);
    EXPECT_EQ(read_row_number(reader), 1.002f);
    EXPECT_EQ(read_row_number(reader), 1.307e-3f);
    // Taking the last number of a row moves the reader on at once, not at the next read: row is
    // already 1 and position 0 before -4.5 is asked for.
    EXPECT_EQ(reader.row, 1u);
    EXPECT_EQ(reader.position, 0u);
    EXPECT_EQ(read_row_number(reader), -4.5f);
    EXPECT_EQ(read_row_number(reader), 16.0f);
    // After the last number row equals the count of rows, one past the last valid index.
    EXPECT_EQ(reader.row, 2u);
}

TEST(ReadRowNumber, TheTableTextAndATypedNumberGiveTheSameSingle) {
    const std::array<std::string_view, 1> rows = {" 1.307E-3"};
    RowReader reader{rows};
    // The two texts differ in the leading blank and in the case of the E; exact equality demands
    // that both routes round alike.
    EXPECT_EQ(read_row_number(reader), scan_number("1.307e-3", 0).value);
}

}  // namespace
}  // namespace zelvaronic

// The selection's lists: what each text selects, and what is refused.
#include <gtest/gtest.h>

#include <functional>

#include "key/answer_key.hpp"
#include "key/selection.hpp"
#include "model/lmtd.hpp"

namespace zelvaronic::key {
namespace {

TEST(Selection, StudentListsAndRanges) {
    struct Row {
        const char* text;
        std::vector<float> students;
    };
    const std::vector<Row> rows = {
        {"45", {45.0f}},
        {"1-4", {1.0f, 2.0f, 3.0f, 4.0f}},
        {"1-3,45,73.5", {1.0f, 2.0f, 3.0f, 45.0f, 73.5f}},
        {"2.5-4.5", {2.5f, 3.5f, 4.5f}},
        {"7-7", {7.0f}},
        {"1E1", {10.0f}},
        {"1E-1", {0.1f}},  // the minus of an exponent is no range
        {"1E+1-12", {10.0f, 11.0f, 12.0f}},
    };
    for (const Row& row : rows) EXPECT_EQ(parse_students(row.text), row.students) << row.text;
    // Both ends count: 99 - 1 + 1 = 99 students.
    EXPECT_EQ(parse_students("1-99").size(), 99u);
}

// One text goes through each of the other parsers, with the odd inputs they accept: a default
// written as 0, negative values and a fractional pass count.
TEST(Selection, TubesFlowsVelocitiesAndCorrections) {
    ASSERT_EQ(parse_tubes("all").size(), 9u);
    // The range opens to 2 and 3 and the 9 follows, so index 2 is tube 9.
    const std::vector<TubeChoice> tubes = parse_tubes("2-3,9");
    ASSERT_EQ(tubes.size(), 3u);
    EXPECT_EQ(tubes[0].number, 2);
    EXPECT_EQ(tubes[2].number, 9);
    // Comparing bits rather than a decimal makes a change in the last place of the catalogue
    // diameter fail.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(tubes[2].d_out), 0x3DEA161Eu);
    // Parallel comes before counter, and the grid test below relies on that order when it expects
    // counter flow at point 36.
    EXPECT_EQ(parse_flows("both"), (std::vector<float>{kParallelFlow, kCounterFlow}));
    EXPECT_EQ(parse_flows("counter"), std::vector<float>{kCounterFlow});
    EXPECT_EQ(parse_velocities("0,1,1.5"),
              (std::vector<float>{0.5f, 1.0f, 1.5f}));  // 0 is the default, as at the prompt
    const Correction c = parse_correction("Th_out=-5");
    // A correction holds a pointer to the DesignCase member it replaces, so the name is settled
    // while parsing and the caller needs no lookup of its own.
    EXPECT_EQ(c.value, &DesignCase::Th_out);
    EXPECT_EQ(c.to, -5.0f);
    // The sign of a diameter is kept as typed; the refusals below cover a diameter of 0.
    EXPECT_EQ(parse_user_tube("0.05", "-.04").d_in, -0.04f);
    EXPECT_EQ(parse_passes("2.5"), 2.5f);
}

// Each refusal says which option and why, in one line.
TEST(Selection, RefusedTexts) {
    // The parsers return different types, so each call is wrapped in a function without a result
    // and one loop can run them all.
    struct Row {
        std::function<void()> parse;
        const char* message;
    };
    // A range splits at its first usable dash: 1-2-3 leaves '2-3' as the upper end, which is no
    // number. An open range and an empty item between commas share one message. 1E39 is refused
    // because a float ends near 3.4E38.
    const std::vector<Row> rows = {
        {[] { parse_students("0"); }, "--students: a student number must be above 0"},
        {[] { parse_students("-3"); }, "--students: a student number must be above 0"},
        {[] { parse_students("1-5,-2"); }, "--students: a student number must be above 0"},
        {[] { parse_students("5-1"); }, "--students: the range '5-1' runs backwards"},
        {[] { parse_students("1-"); }, "--students: a number is missing"},
        {[] { parse_students("1,,2"); }, "--students: a number is missing"},
        {[] { parse_students("1-2-3"); }, "--students: '2-3' is not a number"},
        {[] { parse_students("abc"); }, "--students: 'abc' is not a number"},
        {[] { parse_students("1-1E9"); }, "--students: the range '1-1E9' is too long"},
        {[] { parse_students("1E39"); }, "--students: '1E39' is too large"},
        {[] { parse_tubes("10"); }, "--tube: '10' names a tube that is not in the catalogue (1 to 9, or all)"},
        {[] { parse_tubes("0"); }, "--tube: '0' names a tube that is not in the catalogue (1 to 9, or all)"},
        {[] { parse_tubes("2.5"); }, "--tube: '2.5' names a tube that is not in the catalogue (1 to 9, or all)"},
        {[] { parse_flows("cross"); }, "--flow: 'cross' is not parallel, counter or both"},
        {[] { parse_velocities("1,x"); }, "--velocity: 'x' is not a number"},
        {[] { parse_correction("Tc_in=0"); }, "--set Tc_in: 0 cannot be typed (it keeps the value)"},
        {[] { parse_correction("k_wall=30"); }, "--set: 'k_wall' is not one of Tc_in, Tc_out, Th_in, Th_out, Mc"},
        {[] { parse_correction("Mc"); }, "--set: 'Mc' has no value (NAME=VALUE)"},
        {[] { parse_user_tube("0.05", "0"); }, "--tube-outer, --tube-inner: a diameter of 0 is refused"},
        {[] { parse_passes("0"); }, "--passes: a pass count must be above 0"},
    };
    for (const Row& row : rows) {
        // ADD_FAILURE records an accepted text and lets the loop go on to the next row. An
        // exception of another type is not caught here and ends the test.
        try {
            row.parse();
            ADD_FAILURE() << "accepted: " << row.message;
        } catch (const BadInput& refused) {
            // The whole message is compared, so rewording a refusal means changing its row here
            // too.
            EXPECT_STREQ(refused.what(), row.message);
        }
    }
}

// The default grid: students outermost, then flows, tubes and velocities.
TEST(Selection, DesignsInTheirOrder) {
    // The grid holds 99 * 2 * 9 * 4 = 7128 designs. The velocity changes at every point, the tube
    // every 4, the flow every 4 * 9 = 36 and the student every 36 * 2 = 72; the indices checked
    // below are these strides.
    Selection s;
    s.students = parse_students("1-99");
    s.flows = parse_flows("both");
    s.tubes = parse_tubes("all");
    s.velocities = parse_velocities("0.5,1,1.5,2");
    EXPECT_EQ(design_count(s), 7128.0);
    std::vector<DesignPoint> points;
    // With true returned for each point, the walk must deliver the full grid.
    for_each_point(s, [&](const DesignPoint& point) {
        points.push_back(point);
        return true;
    });
    ASSERT_EQ(points.size(), 7128u);
    EXPECT_EQ(points[0].student, 1.0f);
    EXPECT_EQ(points[1].velocity, 1.0f);
    EXPECT_EQ(points[4].tube.number, 2);
    EXPECT_EQ(points[36].flow, kCounterFlow);
    EXPECT_EQ(points[72].student, 2.0f);
}

}  // namespace
}  // namespace zelvaronic::key

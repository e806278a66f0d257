#include "model/tube_choice.hpp"

#include <gtest/gtest.h>

#include "console/cp857.hpp"
#include "numeric/number_text.hpp"

namespace zelvaronic {
namespace {

struct CatalogueCase {
    float typed;
    const char* label;
    const char* d_out;  // as the result screen shows them
    const char* d_in;
};

// Numbers off the menu, negative or above 9, take the 1 ½" pipe.
TEST(TubeChoice, MenuNumberSelectsTheCatalogueRow) {
    const CatalogueCase cases[] = {
        {1, "1/2\"", " .021336", " .0157988"},      {2, "3/4\"", " .02667", " .0209296"},
        {3, "1\"", " .033528", " .0266446"},        {4, "1 ¼\"", " .042164", " .035052"},
        {5, "1 ½\"", " .04826", " .040894"},        {6, "2\"", " .060452", " .0525018"},
        {7, "2 ½\"", " 7.315201E-02", " .0627126"}, {8, "3\"", " .0889", " .0779272"},
        {9, "4\"", " .1143", " .1022604"},          {12, "1 ½\"", " .04826", " .040894"},
        {-1, "1 ½\"", " .04826", " .040894"},       {9.5f, "1 ½\"", " .04826", " .040894"},
    };
    for (const CatalogueCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TubeSize tube;
        EXPECT_TRUE(take_tube({c.typed}, tube));
        EXPECT_EQ(cp857_to_utf8(tube.tube_label), c.label);
        EXPECT_EQ(number_text(tube.d_out), c.d_out);
        EXPECT_EQ(number_text(tube.d_in), c.d_in);
        EXPECT_EQ(tube.menu_number, c.typed < 0 || c.typed > 9 ? 5.0f : c.typed);
    }
}

TEST(TubeChoice, OwnTubeTakesTheTypedDiameters) {
    TubeSize tube;
    EXPECT_TRUE(take_tube({0, {0.05f, 0.04f}}, tube));
    EXPECT_EQ(tube.tube_label, "User defined");
    EXPECT_EQ(tube.d_out, 0.05f);
    EXPECT_EQ(tube.d_in, 0.04f);
}

// A refused tube is kept until another choice replaces it, so a fraction
// typed after the refusal sizes with it.
TEST(TubeChoice, DiameterOfZeroIsRefusedAndKept) {
    for (const TubeDiameters own : {TubeDiameters{0.05f, 0}, TubeDiameters{0, 0.04f}, TubeDiameters{0, 0}}) {
        TubeSize tube;
        take_tube({3}, tube);
        EXPECT_FALSE(take_tube({0, own}, tube));
        EXPECT_TRUE(take_tube({2.5f}, tube));
        EXPECT_EQ(tube.tube_label, "User defined");
        EXPECT_EQ(tube.d_out, own.d_out);
        EXPECT_EQ(tube.d_in, own.d_in);
    }
}

// A fraction between 0 and 9 settles nothing: the previous tube stays.
TEST(TubeChoice, FractionKeepsThePreviousTube) {
    TubeSize tube;
    take_tube({7}, tube);
    EXPECT_TRUE(take_tube({2.5f}, tube));
    EXPECT_EQ(cp857_to_utf8(tube.tube_label), "2 ½\"");
    EXPECT_EQ(number_text(tube.d_out), " 7.315201E-02");
    EXPECT_EQ(tube.menu_number, 2.5f);

    TubeSize first;  // on the first design there is nothing to keep
    EXPECT_TRUE(take_tube({2.5f}, first));
    EXPECT_EQ(first.tube_label, "");
    EXPECT_EQ(first.d_out, 0.0f);
    EXPECT_EQ(first.d_in, 0.0f);
}

}  // namespace
}  // namespace zelvaronic

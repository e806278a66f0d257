// The picture of a design: each stream's line runs between its own end
// temperatures, the cold one turned round for counter flow.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "key/answer_key.hpp"
#include "numeric/number_text.hpp"
#include "plot/temperature_plot.hpp"

namespace zelvaronic::key {
namespace {

// Sizes a design, draws it as SVG and measures the picture from its text. sized turns a student, a
// flow and optional corrections into a DesignRow, temperature_plot_svg draws it, and polylines
// reads the coordinates back. The test takes the scale from the hot line and uses it to predict
// where the cold line's ends must lie. Labels are looked up in the same text, with numbers written
// by number_text.
struct Point {
    double x, y;
};

// Returns the lines in the order they stand in the SVG, which the test relies on to tell hot from
// cold. Points are split at white space and then at the comma, so "10,20 30,40" becomes (10, 20)
// and (30, 40).
std::vector<std::vector<Point>> polylines(const std::string& svg) {
    std::vector<std::vector<Point>> lines;
    const std::regex polyline(R"re(<polyline[^>]* points="([^"]*)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
        std::vector<Point> points;
        std::istringstream text((*it)[1].str());
        std::string pair;
        while (text >> pair) {
            const std::size_t comma = pair.find(',');
            points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
        }
        lines.push_back(points);
    }
    return lines;
}

// Fixes the tubes and the velocity, so that only the student, the flow and the corrections vary
// between rows.
DesignRow sized(const char* student, const char* flow, std::vector<const char*> corrections = {}) {
    Selection s;
    s.students = parse_students(student);
    s.flows = parse_flows(flow);
    s.tubes = parse_tubes("5");
    s.velocities = parse_velocities("0.5");
    for (const char* c : corrections) s.corrections.push_back(parse_correction(c));
    // Holds a copy of the row last handed to the callback. The selection must yield at least one
    // design, because the result is dereferenced at the end.
    std::optional<DesignRow> found;
    for_each_design(loaded_property_table(), s, [&](const DesignRow& row) {
        found = row;
        return true;
    });
    return *found;
}

// number_text puts a blank where a minus would stand: " 40" becomes "40" here, and "-10" stays as
// it is.
std::string without_sign_blank(float value) {
    std::string text = number_text(value);
    return text.front() == ' ' ? text.substr(1) : text;
}

TEST(TemperaturePlot, EachLineRunsBetweenItsStreamsEndTemperatures) {
    struct Row {
        const char* student;
        const char* flow;
        std::vector<const char*> corrections;
    };
    const std::vector<Row> rows = {
        {"45", "counter", {}},
        {"60", "parallel", {}},
        {"40", "counter", {}},                         // equal differences: straight lines
        {"45", "counter", {"Th_in=15", "Th_out=10"}},  // hot water colder than the cold: a negative length
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.student) + " " + row.flow);
        const DesignRow design = sized(row.student, row.flow, row.corrections);
        ASSERT_TRUE(design.has({Stage::Sizing, 20}));
        const DesignCase& d = design.state.design;
        const std::string svg = temperature_plot_svg(d, design.state.flow, design.state.sizing);
        // Searches the whole SVG, coordinates and labels alike, so a 0/0 or a division by zero
        // that reached the text would show up.
        EXPECT_EQ(svg.find("nan"), std::string::npos);
        EXPECT_EQ(svg.find("inf"), std::string::npos);

        const auto lines = polylines(svg);
        // Must stop the test on failure, since both lines are indexed next.
        ASSERT_EQ(lines.size(), 2u);
        const std::vector<Point>& hot = lines[0];
        const std::vector<Point>& cold = lines[1];
        // The hot line fixes the scale: its left end is Th_in, its right end Th_out.
        const double per_degree = (hot.back().y - hot.front().y) / (static_cast<double>(d.Th_out) - d.Th_in);
        // Linear in T, and needs Th_in and Th_out to differ. With Th_in 60 at y 100 and Th_out 40
        // at y 300, per_degree is -10 and 50 degrees lies at y 200.
        const auto y_of = [&](float T) { return hot.front().y + (static_cast<double>(T) - d.Th_in) * per_degree; };
        const bool counter = design.state.flow.choice == 2.0f;
        // In counter flow the cold water enters at the right, so the left end shows its outlet
        // temperature.
        EXPECT_NEAR(cold.front().y, y_of(counter ? d.Tc_out : d.Tc_in), 0.2);
        EXPECT_NEAR(cold.back().y, y_of(counter ? d.Tc_in : d.Tc_out), 0.2);
        EXPECT_EQ(hot.front().x, cold.front().x);
        EXPECT_EQ(hot.back().x, cold.back().x);

        for (const auto& [name, value] :
             {std::pair{"Th_in", d.Th_in}, {"Th_out", d.Th_out}, {"Tc_in", d.Tc_in}, {"Tc_out", d.Tc_out}})
            EXPECT_NE(svg.find(std::string(name) + " = " + without_sign_blank(value) + " °C"), std::string::npos)
                << name;
        EXPECT_NE(svg.find("LMTD = " + without_sign_blank(design.state.flow.LMTD) + " °C"), std::string::npos);
    }
}

}  // namespace
}  // namespace zelvaronic::key

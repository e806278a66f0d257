#include "plot/temperature_plot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "model/lmtd.hpp"
#include "numeric/number_text.hpp"

namespace zelvaronic {

namespace {

// The drawing, in SVG user units: the plot area and the page around it.
constexpr double kWidth = 780;
constexpr double kHeight = 470;
constexpr double kLeft = 80;
constexpr double kRight = 580;
constexpr double kTop = 80;
constexpr double kBottom = 360;
constexpr int kSamples = 64;

constexpr std::string_view kHotColour = "#c0392b";
constexpr std::string_view kColdColour = "#1f5fbf";

// The picture's words, one table per language.
struct PlotLabels {
    std::string_view parallel_title;
    std::string_view counter_title;
    std::string_view hot_water;
    std::string_view cold_water;
    std::string_view flowing_back;
    std::string_view length_axis;
    std::string_view temperature_axis;
    std::string_view one_pass;  // after "L = ... m"
};

constexpr PlotLabels kTurkishLabels = {
    "Eş yönlü akış: boru boyunca su sıcaklıkları",
    "Zıt yönlü akış: boru boyunca su sıcaklıkları",
    "sıcak su (Th)",
    "soğuk su (Tc)",
    ", ters yönde",
    "boru boyu x (m)",
    "sıcaklık (°C)",
    "(tek geçiş)",
};

constexpr PlotLabels kEnglishLabels = {
    "Parallel flow: water temperatures along the tube",
    "Counter flow: water temperatures along the tube",
    "hot water (Th)",
    "cold water (Tc)",
    ", flowing back",
    "tube length x (m)",
    "temperature (°C)",
    "(one pass)",
};

// A value as the screens show it, without the blank of the sign position.
std::string shown(float value) {
    std::string text = number_text(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

// A coordinate with one decimal, written the same in every locale.
std::string coordinate(double value) {
    const long tenths = std::lround(value * 10);
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(std::labs(tenths) / 10) + "." + std::to_string(std::labs(tenths) % 10);
    return text;
}

struct Point {
    double x;
    double y;
};

// Both streams' temperatures at a share t of the length (0 at the hot
// inlet). The difference between them changes by the same factor over each
// equal piece of the tube, dT1 at t = 0 and dT2 at t = 1; the hot water gives
// up heat in proportion to that difference. The end values are the design's
// own four temperatures.
struct Profile {
    double Th_in, Th_out, dT1, ratio;

    double heat_share(double t) const {
        if (ratio <= 0 || !std::isfinite(ratio)) return t;  // no logarithmic profile: a straight line
        if (std::abs(1 - ratio) < 1e-9) return t;
        return (1 - std::pow(ratio, t)) / (1 - ratio);
    }
    double difference(double t) const {
        if (ratio <= 0 || !std::isfinite(ratio)) return dT1 + (dT1 * ratio - dT1) * t;
        return dT1 * std::pow(ratio, t);
    }
    double hot(double t) const { return Th_in - (Th_in - Th_out) * heat_share(t); }
    double cold(double t) const { return hot(t) - difference(t); }
};

// Tick spacing of 1, 2 or 5 times a power of ten, about five ticks a span.
double tick_step(double span) {
    const double rough = span / 5;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * decade >= rough) return factor * decade;
    return 10 * decade;
}

class Drawing {
public:
    Drawing(double low, double high) : low_(low), high_(high) {}

    double x_at(double t) const { return kLeft + (kRight - kLeft) * t; }
    double y_at(double T) const { return kBottom - (kBottom - kTop) * (T - low_) / (high_ - low_); }

    void line(double x1, double y1, double x2, double y2, std::string_view style) {
        svg_ += "<line x1=\"" + coordinate(x1) + "\" y1=\"" + coordinate(y1) + "\" x2=\"" + coordinate(x2) +
                "\" y2=\"" + coordinate(y2) + "\" " + std::string(style) + "/>\n";
    }
    void text(double x, double y, std::string_view anchor, std::string_view content, std::string_view extra = "") {
        // Appended piece by piece: GCC 12 at -O3 takes a literal + a moved
        // string here for an overlapping copy.
        svg_ += "<text x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\" text-anchor=\"";
        svg_ += anchor;
        svg_ += '"';
        if (!extra.empty()) (svg_ += ' ') += extra;
        ((svg_ += '>') += content) += "</text>\n";
    }
    void polyline(const std::vector<Point>& points, std::string_view colour) {
        svg_ += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2.5\" points=\"";
        for (const Point& p : points) svg_ += coordinate(p.x) + "," + coordinate(p.y) + " ";
        svg_.back() = '"';
        svg_ += "/>\n";
    }
    // A filled arrow head at p pointing along (dx, dy).
    void arrow(Point p, double dx, double dy, std::string_view colour) {
        const double length = std::hypot(dx, dy);
        if (length == 0) return;
        const double ux = dx / length, uy = dy / length;
        const Point tip{p.x + 7 * ux, p.y + 7 * uy};
        const Point left{p.x - 7 * ux - 5 * uy, p.y - 7 * uy + 5 * ux};
        const Point right{p.x - 7 * ux + 5 * uy, p.y - 7 * uy - 5 * ux};
        svg_ += "<polygon fill=\"" + std::string(colour) + "\" points=\"";
        for (const Point& q : {tip, left, right}) svg_ += coordinate(q.x) + "," + coordinate(q.y) + " ";
        svg_.back() = '"';
        svg_ += "/>\n";
    }
    void raw(std::string_view text) { svg_ += text; }
    std::string take() { return std::move(svg_); }

private:
    double low_, high_;
    std::string svg_;
};

// An end temperature in the colour of its stream, with a white halo that
// keeps it legible over a line.
void end_label(Drawing& d, double x, double y, std::string_view name, float value, std::string_view colour) {
    d.text(x, y, "start", std::string(name) + " = " + shown(value) + " °C",
           "fill=\"" + std::string(colour) +
               "\" font-weight=\"bold\" stroke=\"white\" stroke-width=\"4\" paint-order=\"stroke\"");
}

// The baselines of two labels beside points at y_a and y_b, at least one
// text line apart.
std::pair<double, double> apart(double y_a, double y_b) {
    constexpr double kLine = 16;
    if (std::abs(y_a - y_b) >= kLine) return {y_a, y_b};
    const double middle = (y_a + y_b) / 2;
    return y_a <= y_b ? std::pair{middle - kLine / 2, middle + kLine / 2}
                      : std::pair{middle + kLine / 2, middle - kLine / 2};
}

void draw_axes(Drawing& d, const PlotLabels& labels, double low, double high, double step, float length) {
    d.raw("<rect x=\"" + coordinate(kLeft) + "\" y=\"" + coordinate(kTop) + "\" width=\"" + coordinate(kRight - kLeft) +
          "\" height=\"" + coordinate(kBottom - kTop) + "\" fill=\"none\" stroke=\"#444\"/>\n");
    for (double T = low; T <= high + step / 2; T += step) {
        const double y = d.y_at(T);
        d.line(kLeft - 5, y, kRight, y, "stroke=\"#ddd\"");
        d.line(kLeft - 5, y, kLeft, y, "stroke=\"#444\"");
        d.text(kLeft - 9, y + 4, "end", shown(static_cast<float>(T)));
    }
    // Round lengths along the tube; the whole length is the dimension line's.
    const double span = std::abs(static_cast<double>(length));
    const double along = span > 0 && std::isfinite(span) ? tick_step(span) : 1;
    for (double x_m = 0; span > 0 && x_m <= span * (1 + 1e-9); x_m += along) {
        const double x = d.x_at(x_m / span);
        d.line(x, kBottom, x, kBottom + 5, "stroke=\"#444\"");
        d.text(x, kBottom + 20, "middle", shown(static_cast<float>(length < 0 ? -x_m : x_m)));
    }
    d.text((kLeft + kRight) / 2, kBottom + 40, "middle", std::string(labels.length_axis));
    d.text(24, (kTop + kBottom) / 2, "middle", std::string(labels.temperature_axis),
           "transform=\"rotate(-90 24 " + coordinate((kTop + kBottom) / 2) + ")\"");
    // The length as a dimension line under the axis.
    const double y = kBottom + 72;
    d.line(kLeft, y, kRight, y, "stroke=\"#444\"");
    d.arrow({kLeft + 7, y}, -1, 0, "#444");
    d.arrow({kRight - 7, y}, 1, 0, "#444");
    d.text((kLeft + kRight) / 2, y - 6, "middle", "L = " + shown(length) + " m " + std::string(labels.one_pass));
}

// A temperature line with an arrow head in the middle for the flow direction.
void draw_stream(Drawing& d, const Profile& profile, bool hot, bool backwards, std::string_view colour) {
    std::vector<Point> points;
    for (int i = 0; i <= kSamples; ++i) {
        const double t = static_cast<double>(i) / kSamples;
        points.push_back({d.x_at(t), d.y_at(hot ? profile.hot(t) : profile.cold(t))});
    }
    d.polyline(points, colour);
    const Point a = points[kSamples / 2 - 1];
    const Point b = points[kSamples / 2 + 1];
    const double sense = backwards ? -1 : 1;
    d.arrow(points[kSamples / 2], sense * (b.x - a.x), sense * (b.y - a.y), colour);
}

void draw_legend(Drawing& d, const PlotLabels& labels, float lmtd, bool counter) {
    const double y = kTop - 14;
    d.line(kLeft, y - 4, kLeft + 28, y - 4, "stroke=\"" + std::string(kHotColour) + "\" stroke-width=\"2.5\"");
    d.text(kLeft + 34, y, "start", std::string(labels.hot_water));
    d.line(kLeft + 150, y - 4, kLeft + 178, y - 4, "stroke=\"" + std::string(kColdColour) + "\" stroke-width=\"2.5\"");
    d.text(kLeft + 184, y, "start",
           std::string(labels.cold_water) + std::string(counter ? labels.flowing_back : std::string_view()));
    d.text(kRight, y, "end", "LMTD = " + shown(lmtd) + " °C", "font-weight=\"bold\"");
}

}  // namespace

std::string temperature_plot_svg(const DesignCase& design, const FlowArrangement& flow, const SizingResult& sizing,
                                 Language language) {
    const PlotLabels& labels = language == Language::en ? kEnglishLabels : kTurkishLabels;
    const bool counter = flow.choice == kCounterFlow;
    const Profile profile{design.Th_in, design.Th_out, flow.dT1, static_cast<double>(flow.dT2) / flow.dT1};

    // The end temperatures in the order they stand: the hot inlet at x = 0.
    const float cold_left = counter ? design.Tc_out : design.Tc_in;
    const float cold_right = counter ? design.Tc_in : design.Tc_out;
    double lowest = std::min({design.Th_in, design.Th_out, design.Tc_in, design.Tc_out});
    double highest = std::max({design.Th_in, design.Th_out, design.Tc_in, design.Tc_out});
    for (int i = 0; i <= kSamples; ++i) {  // a profile may bow past its ends
        const double t = static_cast<double>(i) / kSamples;
        lowest = std::min({lowest, profile.hot(t), profile.cold(t)});
        highest = std::max({highest, profile.hot(t), profile.cold(t)});
    }
    if (!(highest > lowest)) {
        lowest -= 1;
        highest += 1;
    }
    // A margin above and below for the labels of the end points.
    const double margin = (highest - lowest) * 0.1;
    const double step = tick_step(highest - lowest + 2 * margin);
    const double low = std::floor((lowest - margin) / step) * step;
    const double high = std::ceil((highest + margin) / step) * step;

    Drawing d(low, high);
    d.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    d.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + coordinate(kWidth) + "\" height=\"" +
          coordinate(kHeight) + "\" viewBox=\"0 0 " + coordinate(kWidth) + " " + coordinate(kHeight) +
          "\" font-family=\"sans-serif\" font-size=\"13\">\n");
    d.raw("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
    d.text(kWidth / 2, 28, "middle", std::string(counter ? labels.counter_title : labels.parallel_title),
           "font-size=\"16\" font-weight=\"bold\"");
    draw_legend(d, labels, flow.LMTD, counter);
    draw_axes(d, labels, low, high, step, sizing.L_single);
    draw_stream(d, profile, true, false, kHotColour);
    draw_stream(d, profile, false, counter, kColdColour);

    // The left end's labels just inside the plot: the upper point's above it
    // and the lower point's below it, unless the line runs into that place.
    const double further = 0.25;  // about a label's width
    const bool hot_upper = design.Th_in >= cold_left;
    const auto left_label_y = [&](bool hot, bool upper) {
        const double y = d.y_at(hot ? profile.hot(0) : profile.cold(0));
        const double y_further = d.y_at(hot ? profile.hot(further) : profile.cold(further));
        const bool above = upper ? y_further >= y - 12 : y_further > y + 12;
        return above ? y - 10 : y + 20;
    };
    end_label(d, kLeft + 8, left_label_y(true, hot_upper), "Th_in", design.Th_in, kHotColour);
    end_label(d, kLeft + 8, left_label_y(false, !hot_upper), counter ? "Tc_out" : "Tc_in", cold_left, kColdColour);
    const auto [hot_y, cold_y] = apart(d.y_at(design.Th_out), d.y_at(cold_right));
    end_label(d, kRight + 10, hot_y + 5, "Th_out", design.Th_out, kHotColour);
    end_label(d, kRight + 10, cold_y + 5, counter ? "Tc_in" : "Tc_out", cold_right, kColdColour);
    d.raw("</svg>\n");
    return d.take();
}

}  // namespace zelvaronic

#pragma once
// Every text of the screens, as code page 857 bytes, one table per language
// of the same shape. A text followed on its row by a number or an entry field
// has the same width in every language, so that the numbers, the fields and
// the cursor stand in the same cells whatever the language.

#include <array>
#include <string_view>

#include "language/language.hpp"

namespace zelvaronic {

using Text = std::string_view;
using TwoLines = std::array<Text, 2>;

struct TitleTexts {
    Text name;    // 27 characters
    Text credit;  // 23 characters, ending with a blank
};

struct StartTexts {
    Text loading;
    Text student_prompt;
    Text farewell;
    Text any_key;  // the wait of the property screen and of a pass search that found nothing
};

struct DataTexts {
    Text heading;
    std::array<Text, 5> labels;  // 45 characters: Tc_in, Tc_out, Th_in, Th_out, Mc
    Text question;
};

struct PropertyTexts {
    std::array<Text, 3> means;   // 45 characters: the cold mean, the hot mean, the film temperature
    Text heading;                // 29 characters, before the cold mean
    std::array<Text, 5> labels;  // 26 characters: rho, cp, k, mu, Pr
};

struct FlowTexts {
    Text heading;
    Text rule;
    Text parallel_item;
    Text counter_item;
    Text prompt;
    Text parallel_label;  // on the result screen, before its zone step
    Text counter_label;
};

struct TubeTexts {
    Text heading;
    Text rule;
    Text other_item;
    Text question;
    Text outer_prompt;
    Text inner_prompt;
    Text refusal;
    Text refusal_blinking;
};

struct ResultTexts {
    Text tube;  // 31 characters, then the tube's label
    Text outer_diameter;
    Text inner_diameter;  // after the outer diameter's unit
    Text lmtd;            // 30 characters, as every label below
    Text cold_velocity;
    Text metres_per_second;
    Text tube_count;
    Text pieces;
    Text Re_c;
    Text Nu_c;
    Text alpha_in;
    Text D_shell;
    Text A_flow;
    Text P_wet;
    Text D_h;
    Text v_h;
    Text Re_h;
    Text Nu_h;
    Text alpha_out;
    Text K;
    Text A;
    Text L_single;
    Text footer_top;     // 80 characters
    Text footer_bottom;  // 80 characters
};

struct VelocityTexts {
    Text prompt;
};

struct PassTexts {
    Text count;  // 27 characters, as every label below
    Text ratio;
    Text ratio_bounds;
    Text length;
    Text diameter;
    Text question;
    Text count_prompt;  // after the last count
    Text count_entry;
    Text no_fit;
};

struct QuantityName {
    Text symbol;  // the model's name of the quantity
    Text name;    // as the student knows it from the screens
};

struct FaultTexts {
    std::array<QuantityName, 26> quantities;
    Text unknown_quantity;
    TwoLines temperature_differences;
    TwoLines no_tubes;
    TwoLines negative_velocity;
    Text uncomputed;  // before the quantity's name
    Text what_to_change;
    Text data_to_change;  // for a value of the data alone
    Text footer;          // 80 characters
};

struct ScreenTexts {
    TitleTexts title;
    StartTexts start;
    DataTexts data;
    PropertyTexts properties;
    FlowTexts flow;
    TubeTexts tube;
    VelocityTexts velocity;
    ResultTexts result;
    PassTexts passes;
    FaultTexts fault;
};

// The table of the language.
const ScreenTexts& screen_texts(Language language);

}  // namespace zelvaronic

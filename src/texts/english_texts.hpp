/*
 * Supplies the English wording as one compile-time table, grouped by screen from the title through
 * data entry, flow, tube and results to the fault messages. It holds no logic: the layout is
 * carried by the strings themselves, through their dots, padding and trailing blanks. A changed
 * wording therefore needs its filler adjusted so that the text keeps its width. Strings with
 * characters beyond ASCII carry the _cp suffix, while the plain ASCII ones do without it.
 */
#pragma once
// The screens in English, cell for cell where the Turkish ones have a number
// or an entry field.

#include "console/cp857.hpp"
#include "texts/screen_texts.hpp"

namespace zelvaronic {

// Designated initializers must follow the member order of ScreenTexts, and a member left out draws
// no error by itself but gets its default or empty value. Entries in the label lists are told
// apart by position, so their order matters as much as their text. Widths are kept by trading dots
// for letters: "Cold water inlet temp" has 21 characters and 4 dots, "Hot water inlet temp" has 20
// and 5, so both brackets open at the 26th character and both labels end at 45. The result footers
// and the fault footer fill 80 characters a line, blanks included.
inline constexpr ScreenTexts kEnglishTexts{
    .title =
        {
            .name = " Zelvaronic │  Version 1.0 "_cp,
            .credit = " Heat Exchanger Design ",
        },
    .start =
        {
            .loading = "Reading the table into memory, please wait...",
            .student_prompt = "Student number (last 2 digits, 0 => exit to DOS): ",
            .farewell = "Thanks for using Zelvaronic!",
            .any_key = "Press any key to continue...",
        },
    .data =
        {
            .heading = "Preliminary data for the exchanger design",
            .labels = {"Cold water inlet temp....(Tc_in).............", "Cold water outlet temp...(Tc_out)............",
                       "Hot water inlet temp.....(Th_in).............", "Hot water outlet temp....(Th_out)............",
                       "Cold water mass flow.....(Mc)................"},
            .question = "Press [ENTER] to correct the values by hand, any other key to go on...",
        },
    .properties =
        {
            .means = {"Mean temperature, cold water.....(Tc_avg)....", "Mean temperature, hot water......(Th_avg)....",
                      "Film temperature, cold/hot.......(T_film)...."},
            .heading = "Water properties:            ",
            .labels = {"Density.................: ", "Specific heat...........: ", "Thermal conductivity....: ",
                       "Dynamic viscosity.......: ", "Prandtl number..........: "},
        },
    .flow =
        {
            .heading = "Flow direction ",
            .rule = "===============[]==",
            .parallel_item = "1)  Parallel flow",
            .counter_item = "2)  Counter flow",
            .prompt = "Choose 1/2 :",
            .parallel_label = "Parallel flow          ",
            .counter_label = "Counter flow  ",
        },
    .tube =
        {
            .heading = "Standard pipe sizes:",
            .rule = "======================[]==",
            .other_item = "0)      Other",
            .question = "Which pipe do you want? : ",
            .outer_prompt = "Enter outer dia. (m) :",
            .inner_prompt = "Enter inner dia. (m) :",
            .refusal = "Nonsense!!, make your choice ",
            .refusal_blinking = "again!",
        },
    .velocity =
        {
            .prompt = "Velocity of the cold water flowing in the tubes?  (m/s) :",
        },
    .result =
        {
            .tube = "Tube........................:  ",
            .outer_diameter = "     d_out=",
            .inner_diameter = "m   d_in=",
            .lmtd = "T(logarithmic)..............: ",
            .cold_velocity = "Cold water velocity.........: ",
            .metres_per_second = "m/s ",
            .tube_count = "Number of tubes.............: ",
            .pieces = "pcs.",
            .Re_c = "Re number, cold water.......: ",
            .Nu_c = "Nu number, cold water.......: ",
            .alpha_in = "α in........................: "_cp,
            .D_shell = "Shell diameter..............: ",
            .A_flow = "Flow area...................: ",
            .P_wet = "Wetted perimeter............: ",
            .D_h = "Hydraulic diameter..........: ",
            .v_h = "Hot water velocity..........: ",
            .Re_h = "Re number, hot water........: ",
            .Nu_h = "Nu number, hot water........: ",
            .alpha_out = "α out.......................: "_cp,
            .K = "K...........................: ",
            .A = "Heat transfer area (A)......: ",
            .L_single = "Exchanger length (1 pass)...: ",
            .footer_top = " If the result does not suit you, to change the `flow direction-tube-velocity'  ",
            .footer_bottom = " press ENTER; to interpret the number of passes, press any other key...         ",
        },
    .passes =
        {
            .count = "Minimum number of passes..:",
            .ratio = "L/D ratio.................:",
            .ratio_bounds = "  (must be between 3 and 6!)",
            .length = "New exchanger length......:",
            .diameter = "New shell diameter........:",
            .question = "ENTER for a pass count of your own, any other key for a new student...",
            .count_prompt = "is the last count; enter a larger one!",
            .count_entry = ">",
            .no_fit = "Unknown error, please report!",
        },
    .fault =
        {
            .quantities = {{
                {"dT1", "first end temperature difference (dT1)"},
                {"dT2", "second end temperature difference (dT2)"},
                {"LMTD", "log mean temperature difference (LMTD)"},
                {"pi_value", "the number pi"},
                {"t_wall", "tube wall thickness"},
                {"Q", "heat duty (Q)"},
                {"Mh", "hot water mass flow (Mh)"},
                {"Mc_s", "cold water mass flow (kg/s)"},
                {"N_tubes", "number of tubes"},
                {"Re_c", "Re number of the cold water"},
                {"Nu_c", "Nu number of the cold water"},
                {"alpha_in", "inner film coefficient (α in)"_cp},
                {"D_shell", "shell diameter"},
                {"A_flow", "flow area"},
                {"P_wet", "wetted perimeter"},
                {"D_h", "hydraulic diameter"},
                {"v_h", "hot water velocity"},
                {"Re_h", "Re number of the hot water"},
                {"Nu_h", "Nu number of the hot water"},
                {"alpha_out", "outer film coefficient (α out)"_cp},
                {"K", "overall heat transfer coefficient (K)"},
                {"A", "heat transfer area (A)"},
                {"L_single", "exchanger length (one pass)"},
                {"L_n", "new exchanger length"},
                {"D_n", "new shell diameter"},
                {"LD", "L/D ratio"},
            }},
            .unknown_quantity = "an intermediate value",
            .temperature_differences =
                {"The end temperature differences differ in sign or one is zero; in parallel",
                 "flow the hot water must leave hotter than the cold. Try the other flow or data."},
            .no_tubes = {"No tubes: the velocity is too high or the tube too big for this cold flow.",
                         "Choose a smaller tube or a lower velocity."},
            .negative_velocity = {"The velocity of the cold water must be positive.",
                                  "An empty entry or 0 is taken as 0.5 m/s."},
            .uncomputed = "Cannot be computed with these values: ",
            .what_to_change = "Change the flow direction, the tube or the velocity; if need be, the data.",
            .data_to_change = "Flow, tube and velocity play no part in it: correct the data (other key).",
            .footer = " ENTER: design again with the same data and properties, other key: new student  ",
        },
};

}  // namespace zelvaronic

/*
 * Hands out the text table of a language at run time and, while compiling, holds both tables to
 * the layout they share. Small constexpr predicates take a table, or a pair of them, and the
 * static assertions run them, so a text that breaks a checked width or character rule stops the
 * build instead of shifting a screen. Sizes are counted in bytes, which equal screen cells because
 * the tables hold one code page byte per character. The checks leave nothing to do at run time,
 * where the lookup merely picks one of two constants.
 */
#include "texts/screen_texts.hpp"

#include "console/screen.hpp"
#include "texts/english_texts.hpp"
#include "texts/turkish_texts.hpp"

namespace zelvaronic {

namespace {

// Works on arrays of differing lengths, since it only iterates; an empty one passes.
constexpr bool all_of_width(const auto& texts, std::size_t width) {
    for (Text text : texts)
        if (text.size() != width) return false;
    return true;
}

// The widths the screens' columns are built on.
constexpr bool fits_the_screens(const ScreenTexts& t) {
    const ResultTexts& r = t.result;
    const PassTexts& p = t.passes;
    // The title bar must fill its row exactly: a name of 27, the 30 cells between and a credit of
    // 23 make 80. Lengthening the name by one character therefore means shortening the credit by
    // one.
    return t.title.name.size() + 30 + t.title.credit.size() == kScreenColumns && all_of_width(t.data.labels, 45) &&
           all_of_width(t.properties.means, 45) && t.properties.heading.size() == 29 &&
           all_of_width(t.properties.labels, 26) && r.tube.size() == 31 &&
           all_of_width(std::array{r.lmtd, r.cold_velocity, r.tube_count, r.Re_c, r.Nu_c, r.alpha_in, r.D_shell,
                                   r.A_flow, r.P_wet, r.D_h, r.v_h, r.Re_h, r.Nu_h, r.alpha_out, r.K, r.A, r.L_single},
                        30) &&
           all_of_width(std::array{r.footer_top, r.footer_bottom, t.fault.footer}, kScreenColumns) &&
           all_of_width(std::array{p.count, p.ratio, p.length, p.diameter}, 27);
}

// The texts followed on their row by a number, an entry field or a zone step:
// of the same width in every language, they leave what follows in its cells.
constexpr auto texts_before_a_field(const ScreenTexts& t) {
    // The position in this array is what pairs a text with its counterpart in the other language,
    // so both tables must go through this one function. A new text that stands before a number or
    // field has to be added here to be compared.
    return std::array{t.title.name,
                      t.start.student_prompt,
                      t.flow.prompt,
                      t.flow.parallel_label,
                      t.flow.counter_label,
                      t.tube.question,
                      t.tube.outer_prompt,
                      t.tube.inner_prompt,
                      t.velocity.prompt,
                      t.result.tube,
                      t.result.outer_diameter,
                      t.result.inner_diameter,
                      t.result.metres_per_second,
                      t.result.pieces,
                      t.passes.count_entry};
}

constexpr bool same_cells(const ScreenTexts& a, const ScreenTexts& b) {
    // Both arrays come from the same function and have the same length, which is why the loop may
    // index the second by the size of the first.
    const auto in_a = texts_before_a_field(a);
    const auto in_b = texts_before_a_field(b);
    // Only lengths are compared, not wording: the Turkish label "Eş yönlü (paralel) akış" takes 23
    // cells, so its English counterpart must take 23 as well.
    for (std::size_t i = 0; i < in_a.size(); ++i)
        if (in_a[i].size() != in_b[i].size()) return false;
    return true;
}

// Every text of a table, for the checks that look at them all (a new text
// of the tables is named here too).
constexpr bool every_text(const ScreenTexts& t, auto&& holds) {
    // Taking the container generically lets one lambda serve both the arrays built on the spot and
    // the label and two-line arrays that are members of the table.
    const auto all = [&](const auto& texts) {
        for (Text text : texts)
            if (!holds(text)) return false;
        return true;
    };
    const StartTexts& s = t.start;
    const FlowTexts& f = t.flow;
    const TubeTexts& u = t.tube;
    const ResultTexts& r = t.result;
    const PassTexts& p = t.passes;
    const FaultTexts& x = t.fault;
    // The groups are joined with &&, so the first text that fails ends the search and the later
    // groups are not looked at.
    bool held = all(std::array{t.title.name, t.title.credit, s.loading, s.student_prompt, s.farewell, s.any_key,
                               t.data.heading, t.data.question, t.properties.heading}) &&
                all(t.data.labels) && all(t.properties.means) && all(t.properties.labels) &&
                all(std::array{f.heading, f.rule, f.parallel_item, f.counter_item, f.prompt, f.parallel_label,
                               f.counter_label, u.heading, u.rule, u.other_item, u.question, u.outer_prompt,
                               u.inner_prompt, u.refusal, u.refusal_blinking, t.velocity.prompt}) &&
                all(std::array{r.tube,
                               r.outer_diameter,
                               r.inner_diameter,
                               r.lmtd,
                               r.cold_velocity,
                               r.metres_per_second,
                               r.tube_count,
                               r.pieces,
                               r.Re_c,
                               r.Nu_c,
                               r.alpha_in,
                               r.D_shell,
                               r.A_flow,
                               r.P_wet,
                               r.D_h,
                               r.v_h,
                               r.Re_h,
                               r.Nu_h,
                               r.alpha_out,
                               r.K,
                               r.A,
                               r.L_single,
                               r.footer_top,
                               r.footer_bottom}) &&
                all(std::array{p.count, p.ratio, p.ratio_bounds, p.length, p.diameter, p.question, p.count_prompt,
                               p.count_entry, p.no_fit}) &&
                all(x.temperature_differences) && all(x.no_tubes) && all(x.negative_velocity) &&
                all(std::array{x.unknown_quantity, x.uncomputed, x.what_to_change, x.data_to_change, x.footer});
    // The quantities are pairs, not plain texts, so they need their own loop. Only the name is
    // tested; the symbol is the model's identifier and is left out.
    for (const QuantityName& quantity : x.quantities) held = held && holds(quantity.name);
    return held;
}

// Printable ASCII and the few signs the screens share in every language: the
// degree sign, the title bar's line, the alpha of the film coefficients.
constexpr bool without_turkish_letters(Text text) {
    for (char c : text) {
        // A plain char may be signed, in which case 0xF8 would read as a negative number and match
        // none of the comparisons below.
        const auto byte = static_cast<unsigned char>(c);
        const bool shared = byte == 0xF8 || byte == 0xB3 || byte == 0xE0;
        // Control characters fail too: a tab (0x09) lies under 0x20, and 0x7F lies just past the
        // last printable sign.
        if (!shared && (byte < 0x20 || byte > 0x7E)) return false;
    }
    return true;
}

// Judges the length alone, so a text of exactly 80 passes; the column where it starts plays no
// part.
constexpr bool within_a_row(Text text) { return text.size() <= kScreenColumns; }

static_assert(fits_the_screens(kTurkishTexts));
static_assert(fits_the_screens(kEnglishTexts));
// One comparison is enough for two languages. A third table would need its own comparison with one
// of these, besides the other checks.
static_assert(same_cells(kTurkishTexts, kEnglishTexts));
// Asked of the English table alone, since the Turkish one needs letters such as ş and ğ that this
// predicate refuses.
static_assert(every_text(kEnglishTexts, without_turkish_letters));
static_assert(every_text(kTurkishTexts, within_a_row) && every_text(kEnglishTexts, within_a_row));

}  // namespace

// The reference is to a constant with static storage, so a caller may keep it for the whole run
// and has nothing to free.
const ScreenTexts& screen_texts(Language language) {
    switch (language) {
        case Language::tr: return kTurkishTexts;
        case Language::en: return kEnglishTexts;
    }
    // Reached only by a value that matches neither case; it gets the Turkish table, so the
    // function returns a valid reference on every path.
    return kTurkishTexts;
}

}  // namespace zelvaronic

#include "texts/screen_texts.hpp"

#include "console/screen.hpp"
#include "texts/turkish_texts.hpp"

namespace zelvaronic {

namespace {

constexpr bool all_of_width(const auto& texts, std::size_t width) {
    for (Text text : texts)
        if (text.size() != width) return false;
    return true;
}

// The widths the screens' columns are built on.
constexpr bool fits_the_screens(const ScreenTexts& t) {
    const ResultTexts& r = t.result;
    const PassTexts& p = t.passes;
    return t.title.name.size() + 30 + t.title.credit.size() == kScreenColumns && all_of_width(t.data.labels, 45) &&
           all_of_width(t.properties.means, 45) && t.properties.heading.size() == 29 &&
           all_of_width(t.properties.labels, 26) && r.tube.size() == 31 &&
           all_of_width(std::array{r.lmtd, r.cold_velocity, r.tube_count, r.Re_c, r.Nu_c, r.alpha_in, r.D_shell,
                                   r.A_flow, r.P_wet, r.D_h, r.v_h, r.Re_h, r.Nu_h, r.alpha_out, r.K, r.A, r.L_single},
                        30) &&
           all_of_width(std::array{r.footer_top, r.footer_bottom, t.fault.footer}, kScreenColumns) &&
           all_of_width(std::array{p.count, p.ratio, p.length, p.diameter}, 27);
}
static_assert(fits_the_screens(kTurkishTexts));

}  // namespace

const ScreenTexts& screen_texts(Language language) {
    switch (language) {
        case Language::tr: return kTurkishTexts;
        case Language::en: break;
    }
    return kTurkishTexts;
}

}  // namespace zelvaronic

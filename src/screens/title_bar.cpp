#include "screens/title_bar.hpp"

#include "console/cp857.hpp"

namespace zelvaronic {

namespace {

// 27 characters of name and version, 30 blanks, a 23-character credit.
constexpr std::string_view kTitleName = " Zelvaronic │  Uyarlama 1.0"_cp;
constexpr std::string_view kTitleCredit = " Eşanjör Tasarım Ödevi "_cp;
static_assert(kTitleName.size() + 30 + kTitleCredit.size() == kScreenColumns);

}  // namespace

void draw_title_bar(Screen& screen) {
    screen.set_colors(15, 12);
    screen.move_cursor(1, 1);
    screen.put_text(std::string(kTitleName) + blanks(30) + std::string(kTitleCredit));
    screen.set_colors(7, 0);
}

}  // namespace zelvaronic

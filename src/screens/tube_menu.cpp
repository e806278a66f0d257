#include "screens/tube_menu.hpp"

#include <array>

#include "console/cp857.hpp"
#include "model/tube_catalogue.hpp"

namespace zelvaronic {

namespace {

constexpr float kDefaultMenuNumber = 5.0f;  // 1 ½", for numbers off the menu
constexpr std::string_view kInchMark = "\"";

// The catalogue's pipe sizes as the menu and the result screen name them,
// without the inch mark.
constexpr std::array<std::string_view, kTubeCatalogue.size()> kTubeNames = {
    "1/2"_cp, "3/4"_cp, "1"_cp, "1 ¼"_cp, "1 ½"_cp, "2"_cp, "2 ½"_cp, "3"_cp, "4"_cp,
};

void show_tube_menu(Screen& screen) {
    screen.put_text("", Separator::EndOfLine);
    screen.put_text("Standart boru çeşitleri:"_cp, Separator::EndOfLine);
    screen.put_text("======================[]==", Separator::EndOfLine);
    for (std::size_t row = 0; row < kTubeNames.size(); ++row) {
        screen.put_text(std::to_string(row + 1) + ")      " + std::string(kTubeNames[row]), Separator::None);
        screen.put_text(kInchMark, Separator::EndOfLine);
    }
    screen.put_text("0)      Diğer"_cp, Separator::EndOfLine);
    screen.put_text("", Separator::EndOfLine);
}

void refuse_zero_diameter(Screen& screen) {
    screen.clear_view();
    screen.put_text("", Separator::EndOfLine);
    screen.put_text("Saçmaladınız!!, seçiminizi "_cp, Separator::None);
    screen.set_colors(23, 0);
    screen.put_text("tekrarlayın!"_cp, Separator::EndOfLine);
    screen.set_colors(7, 0);
    screen.beep();
}

enum class UserTube { Taken, Refused, RunEnded };

UserTube take_user_defined_tube(Console& console, TubeSize& tube) {
    tube.tube_label = "User defined";
    console.screen.put_text("", Separator::EndOfLine);
    const std::optional<float> d_out = console.read_number("Dış capı giriniz (m) :"_cp);
    if (!d_out) return UserTube::RunEnded;
    tube.d_out = *d_out;
    const std::optional<float> d_in = console.read_number("İç capı giriniz  (m) :"_cp);
    if (!d_in) return UserTube::RunEnded;
    tube.d_in = *d_in;
    if (tube.d_out == 0.0f || tube.d_in == 0.0f) {
        refuse_zero_diameter(console.screen);
        return UserTube::Refused;
    }
    return UserTube::Taken;
}

}  // namespace

bool choose_tube(Console& console, ProgramState& state) {
    TubeSize& tube = state.tube;
    console.screen.clear_view();
    for (;;) {
        show_tube_menu(console.screen);
        console.screen.put_text("Hangi boru kullanılsın? : "_cp, Separator::None);
        const std::optional<float> number = console.read_number("");
        if (!number) return false;
        tube.menu_number = (*number < 0.0f || *number > 9.0f) ? kDefaultMenuNumber : *number;

        if (tube.menu_number == 0.0f) {
            const UserTube taken = take_user_defined_tube(console, tube);
            if (taken == UserTube::Refused) continue;
            return taken == UserTube::Taken;
        }
        for (std::size_t row = 0; row < kTubeCatalogue.size(); ++row) {
            if (tube.menu_number != static_cast<float>(row + 1)) continue;
            tube.tube_label = std::string(kTubeNames[row]) + std::string(kInchMark);
            tube.d_out = kTubeCatalogue[row].d_out;
            tube.d_in = kTubeCatalogue[row].d_in;
        }
        return true;  // a fraction matches no row and keeps the previous tube
    }
}

}  // namespace zelvaronic

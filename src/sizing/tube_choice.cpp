/*
 * Runs the tube menu and fills state.tube with a menu number, a label and two diameters.
 * choose_tube prints the menu, reads a number and then either copies a catalogue row or hands over
 * to the entry of custom diameters. A zero diameter sends control back to the menu, with the
 * refusal standing above it.
 */
#include "sizing/tube_choice.hpp"

#include "console/cp857.hpp"
#include "sizing/tube_catalogue.hpp"

namespace zelvaronic {

namespace {

constexpr float kDefaultMenuNumber = 5.0f;  // 1 ½", for numbers off the menu

void show_tube_menu(Screen& screen) {
    screen.put_text("", Separator::EndOfLine);
    screen.put_text("Standart boru çeşitleri:"_cp, Separator::EndOfLine);
    screen.put_text("======================[]==", Separator::EndOfLine);
    for (const TubeRow& row : kTubeCatalogue) {
        screen.put_text(row.menu_text, Separator::None);
        screen.put_text(kInchMark, Separator::EndOfLine);
    }
    screen.put_text("0)      Diğer"_cp, Separator::EndOfLine);
    screen.put_text("", Separator::EndOfLine);
}

// The view is cleared here and not in the caller's loop, so this message stays visible above the
// menu printed next.
void refuse_zero_diameter(Screen& screen) {
    screen.clear_view();
    screen.put_text("", Separator::EndOfLine);
    screen.put_text("Saçmaladınız!!, seçiminizi "_cp, Separator::None);
    screen.set_colors(23, 0);
    screen.put_text("tekrarlayın!"_cp, Separator::EndOfLine);
    screen.set_colors(7, 0);
    screen.beep();
}

// Returns false when a typed diameter is 0 and the menu has to be shown again.
bool take_user_defined_tube(Console& console, TubeSize& tube) {
    tube.tube_label = "User defined";
    console.screen.put_text("", Separator::EndOfLine);
    tube.d_out = console.read_number("Dış capı giriniz (m) :"_cp);
    tube.d_in = console.read_number("İç capı giriniz  (m) :"_cp);
    // By now the label and both diameters are already in the tube, so a refused entry overwrites
    // the previous ones.
    if (tube.d_out == 0.0f || tube.d_in == 0.0f) {
        refuse_zero_diameter(console.screen);
        return false;
    }
    return true;
}

}  // namespace

void choose_tube(Console& console, ProgramState& state) {
    TubeSize& tube = state.tube;
    console.screen.clear_view();
    for (;;) {
        show_tube_menu(console.screen);
        console.screen.put_text("Hangi boru kullanılsın? : "_cp, Separator::None);
        tube.menu_number = console.read_number("");
        // Both 12 and 9.5 lie outside 0 to 9 and become 5, whereas 2.5 stays and matches no row
        // below.
        if (tube.menu_number < 0.0f || tube.menu_number > 9.0f) tube.menu_number = kDefaultMenuNumber;

        if (tube.menu_number == 0.0f) {
            if (take_user_defined_tube(console, tube)) return;
            continue;
        }
        for (int number = 1; number <= static_cast<int>(kTubeCatalogue.size()); ++number) {
            // Exact comparison works here because the whole numbers 1 to 9 have exact float
            // values.
            if (tube.menu_number != static_cast<float>(number)) continue;
            const TubeRow& row = kTubeCatalogue[number - 1];
            tube.tube_label = tube_label_of(row);
            tube.d_out = row.d_out;
            tube.d_in = row.d_in;
        }
        return;  // a fraction matches no row and keeps the previous tube
    }
}

}  // namespace zelvaronic

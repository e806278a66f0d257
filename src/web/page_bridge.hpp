#pragma once
// The calls between the program and its page. The page keeps the terminal
// (xterm.js) and the keys typed into it; these functions are all the program
// knows of it.

#include <string>
#include <string_view>

namespace zelvaronic::page {

// Terminal bytes (UTF-8 text and escape sequences) to the page's terminal.
void write(std::string_view bytes);

// What the page's terminal sent in one piece (one key, or one paste), or
// nothing when no key is waiting. Never waits.
std::string take_input();

// Gives the page its turn until something is typed.
void wait_for_input();

// Gives the page its turn for a while; keys typed meanwhile wait.
void sleep_milliseconds(unsigned milliseconds);

// Tells the page that the design just sized has a picture, which it asks for
// (zelvaronic_picture) once the screen is painted, and hands it the picture
// asked for, as SVG text.
void offer_picture();
void show_picture(std::string_view svg);

// No picture beside the screen any more.
void clear_picture();

// The language the page was opened in: "tr" or "en".
std::string language();

// Tells the page that it may ask for the report of the run, at any time
// (zelvaronic_report), and hands it the report asked for.
void offer_report();
void hand_report(std::string_view html);

// Tells the page that it may have the program work a design through in
// memory (zelvaronic_warm_up) once the student has the first screen.
void offer_warm_up();

// The run is over with this exit status; the page offers to start again.
void run_ended(int status);

}  // namespace zelvaronic::page

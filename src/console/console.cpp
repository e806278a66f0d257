// placeholder until keyboard input lands
#include "console/console.hpp"
namespace zelvaronic {
Console::Console(TerminalPort& port) : port_(port) {}
float Console::read_number(std::string_view prompt) { screen.put_text(prompt); present(); return 0; }
std::string Console::wait_key() { return "\r"; }
std::string Console::poll_key() { return "\r"; }
void Console::present() { port_.show(screen); }
void Console::end_program() { throw RunEnded{}; }
void Console::break_program() { throw RunEnded{}; }
void Console::end_with_fault(const RunTimeFault&) { throw RunEnded{}; }
}  // namespace zelvaronic

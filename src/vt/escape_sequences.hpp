#pragma once
// The escape sequences the renderer writes, by name: the xterm (ECMA-48 and
// DEC private) ones every terminal emulator understands, and the Linux
// console's own cursor shapes.

#include <string_view>

#include "console/screen.hpp"

namespace zelvaronic::escape {

inline constexpr char kEscape = '\x1b';
inline constexpr std::string_view kCsi = "\x1b[";  // the start of a control sequence

// Final bytes of the sequences that take a number (CSI n final).
inline constexpr char kCursorUp = 'A';
inline constexpr char kCursorDown = 'B';
inline constexpr char kCursorForward = 'C';
inline constexpr char kCursorBack = 'D';
inline constexpr char kCursorToColumn = 'G';
inline constexpr char kCursorToPosition = 'H';  // CSI row ; col H
inline constexpr char kInsertLines = 'L';
inline constexpr char kDeleteLines = 'M';

inline constexpr std::string_view kLineBreak = "\r\n";
inline constexpr char kCarriageReturn = '\r';

inline constexpr std::string_view kEraseScreen = "\x1b[2J";
inline constexpr std::string_view kEraseBelow = "\x1b[J";   // to the end of the screen
inline constexpr std::string_view kEraseRowEnd = "\x1b[K";  // to the end of the row

inline constexpr std::string_view kHideCursor = "\x1b[?25l";
inline constexpr std::string_view kShowCursor = "\x1b[?25h";
inline constexpr std::string_view kAutowrapOn = "\x1b[?7h";
inline constexpr std::string_view kAutowrapOff = "\x1b[?7l";
inline constexpr std::string_view kResetColours = "\x1b[0m";

// The scroll region of the screen's rows on a taller terminal, and the whole
// terminal again (which also homes the cursor).
static_assert(kScreenRows == 25);
inline constexpr std::string_view kScrollRegionOfTheScreen = "\x1b[1;25r";
inline constexpr std::string_view kScrollRegionWhole = "\x1b[r";

// Cursor shapes: DECSCUSR, and the Linux console's cursor sizes.
inline constexpr std::string_view kCursorUnderline = "\x1b[4 q";
inline constexpr std::string_view kCursorBlock = "\x1b[2 q";
inline constexpr std::string_view kCursorOwnShape = "\x1b[0 q";
inline constexpr std::string_view kLinuxCursorUnderline = "\x1b[?2c";
inline constexpr std::string_view kLinuxCursorHalf = "\x1b[?4c";
inline constexpr std::string_view kLinuxCursorOwnShape = "\x1b[?0c";

}  // namespace zelvaronic::escape

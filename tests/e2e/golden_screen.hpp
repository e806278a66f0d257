#pragma once
// Expected screens kept as readable text files under tests/e2e/golden/: the 25
// rows between bars, then the colours of every row that is not plain light
// grey on black, then the cursor. Lines starting with '#' are comments.
// Colours are as seen: a blank in the terminal's default foreground, as tmux
// reports an erased one, is light grey, and on black when its background is
// the default too (see as_seen in golden_screen.cpp).

#include <optional>
#include <string>

#include "captured_screen.hpp"

namespace zelvaronic::e2e {

// The fixture form of a screen (without comments).
std::string format_screen(const CapturedScreen& screen);

// The fixture file's content without its comment lines; nothing when it does not exist.
std::optional<std::string> read_fixture(const std::string& path);
// The comment lines of a fixture, without their '#'; empty when there is none.
std::string read_fixture_comment(const std::string& path);
void write_fixture(const std::string& path, const std::string& comment, const std::string& body);

// A line-by-line account of what differs, with a caret under each differing
// column; empty when the two are equal.
std::string describe_difference(const std::string& expected, const std::string& actual);

// ZELVARONIC_BLESS=1 in the environment: fixtures are written from the screens
// seen instead of being compared.
bool blessing();

}  // namespace zelvaronic::e2e

#pragma once
// The language of everything the student reads: the screens, the picture and
// the report. The numbers and the machine's own fault reports are the same in
// every language.

#include <optional>
#include <string_view>

namespace zelvaronic {

enum class Language { tr, en };

// "tr" or "en"; nothing for any other name.
std::optional<Language> language_named(std::string_view name);

}  // namespace zelvaronic

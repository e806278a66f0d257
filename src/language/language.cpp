/*
 * Matches a language's short name exactly, so "TR" or an empty name gives nothing.
 */
#include "language/language.hpp"

namespace zelvaronic {

std::optional<Language> language_named(std::string_view name) {
    if (name == "tr") return Language::tr;
    if (name == "en") return Language::en;
    return std::nullopt;
}

}  // namespace zelvaronic

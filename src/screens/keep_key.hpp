#pragma once

#include <optional>
#include <string>
#include <utility>

#include "model/state.hpp"

namespace zelvaronic {

// Keeps the key a wait gave as the last key read; false when the run ended
// during the wait instead.
inline bool keep_key(std::optional<std::string> key, ProgramState& state) {
    if (!key) return false;
    state.key = std::move(*key);
    return true;
}

}  // namespace zelvaronic

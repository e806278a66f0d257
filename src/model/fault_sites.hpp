#pragma once
// The modules of the model as the fault report's address names them; the
// step within a module is the number its formula has in model/sizing_steps.hpp
// (or, for the lookup, in its file).

#include <cstdint>

namespace zelvaronic::fault_site {

inline constexpr std::uint16_t kDesignCase = 0x0010;
inline constexpr std::uint16_t kWaterTable = 0x0011;
inline constexpr std::uint16_t kWaterProperties = 0x0012;
inline constexpr std::uint16_t kLmtd = 0x0013;
inline constexpr std::uint16_t kSinglePass = 0x0014;
inline constexpr std::uint16_t kPasses = 0x0015;

}  // namespace zelvaronic::fault_site

// The arena's crate, for the maps to place: a solid box that a swing or a bomb bursts into its eight pieces.
#pragma once

namespace brawlix {

inline constexpr const char* kCrateTemplate = "GameSource/Brawlix/Crate";

}  // namespace brawlix

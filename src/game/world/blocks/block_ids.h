// The kinds of block that the game's code knows by id.
#pragma once

namespace block_id {

inline constexpr int kDefault = 1;
inline constexpr int kCooledLava = 6;
inline constexpr int kNote = 159;
inline constexpr int kBoost = 164;
inline constexpr int kLowNote = 169;
inline constexpr int kMelody = 174;
inline constexpr int kRest = 179;
inline constexpr int kFence = 200;
inline constexpr int kFire = 219;
inline constexpr int kSlide = 220;
inline constexpr int kBounce = 221;
inline constexpr int kWater = 253;
inline constexpr int kLava = 254;
inline constexpr int kTorch = 370;
inline constexpr int kLadder = 371;
inline constexpr int kVine = 372;
inline constexpr int kSaveFlag = 441;
inline constexpr int kTeleport = 473;

constexpr bool IsLiquid(int id) { return id == kWater || id == kLava; }
constexpr bool IsLamp(int id) { return id == 288 || (id >= 442 && id <= 445); }
constexpr bool IsHalfWidth(int id) { return id >= 392 && id <= 394; }
constexpr bool IsLetter(int id) { return id >= 1642 && id <= 1653; }
// These are hung on the face of a block. In the hand they are "Item-370" and so on.
constexpr bool IsAttachedItem(int id) { return id >= kTorch && id <= kVine; }

}  // namespace block_id

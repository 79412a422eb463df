// The names of the layers that the block world's own objects lie on.
#pragma once

namespace world_layer {

inline constexpr const char* kGround = "Ground";              // chunks
inline constexpr const char* kCustomGround = "CustomGround";  // blocks with an object of their own
inline constexpr const char* kCursor = "Cursor";
inline constexpr const char* kProp = "Prop";  // chests and garbage bags
inline constexpr const char* kCoin = "Coin";

}  // namespace world_layer

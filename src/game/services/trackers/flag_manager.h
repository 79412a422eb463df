// The small flags of the countries that the game has one for.
#pragma once

#include <array>
#include <string_view>

#include "base/ref.h"

class Sprite;
class Texture;

class FlagManager {
public:
    static constexpr std::array<std::string_view, 20> kCodes{"br", "cn", "de", "eg", "es", "fr", "gb",
                                                             "id", "in", "it", "ja", "kr", "mx", "my",
                                                             "pe", "ru", "th", "tr", "us", "vn"};

    static const FlagManager& Instance();

    bool hasFlag(std::string_view code) const;
    std::string_view getRanDomFlagSuport() const;
    // Empty when neither code has a flag.
    Ref<Texture> getFlagTexture(std::string_view code, std::string_view fallback) const;
    Ref<Sprite> getFlagSprite(std::string_view code, std::string_view fallback) const;
};

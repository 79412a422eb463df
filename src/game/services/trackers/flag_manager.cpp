/*
 * Finds the picture of a flag by its country code under Flags/, with a second code to fall back
 * on.
 */
#include "game/services/trackers/flag_manager.h"

#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace {

template <class T>
Ref<T> FindFlag(std::string_view code, std::string_view fallback) {
    // The fallback is looked up only when the first code finds nothing: for "xx" and "us",
    // Flags/us is tried after Flags/xx is missed.
    const Ref<T> flag = Resources::Find<T>(Concat("Flags/", code));
    return flag ? flag : Resources::Find<T>(Concat("Flags/", fallback));
}

}  // namespace

const FlagManager& FlagManager::Instance() {
    static const FlagManager instance;
    return instance;
}

bool FlagManager::hasFlag(std::string_view code) const { return std::ranges::count(kCodes, code) > 0; }

std::string_view FlagManager::getRanDomFlagSuport() const {
    // Relies on Range leaving out its upper bound, so that 20 codes give the indexes 0 to 19.
    return kCodes[Random::Range(0, static_cast<int>(kCodes.size()))];
}

Ref<Texture> FlagManager::getFlagTexture(std::string_view code, std::string_view fallback) const {
    return FindFlag<Texture>(code, fallback);
}

Ref<Sprite> FlagManager::getFlagSprite(std::string_view code, std::string_view fallback) const {
    return FindFlag<Sprite>(code, fallback);
}

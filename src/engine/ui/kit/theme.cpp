/*
 * Looks a sprite up by kit name or by path, a slash in the name telling the two apart, and holds
 * the replaceable click action.
 */
#include "engine/ui/kit/theme.h"

#include "base/text.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace theme {

Action clickSound = [] { Audio::PlayOneShot(Resources::Find<AudioClip>("Sounds/ui_click")); };

Ref<Sprite> GetSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    return Resources::Load<Sprite>(Contains(name, "/") ? std::string(name) : Concat("sprites/kit/", name));
}

}  // namespace theme

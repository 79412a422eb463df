#include "engine/ui/kit/theme.h"

#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"

namespace theme {
namespace {

void PlayClick() {
    static Ref<AudioSource> source;
    if (!source) {
        Object& object = Object::CreateRoot("[Interface sounds]");
        object.SurviveSceneLoads();
        source = object.Add<AudioSource>();
    }
    source->PlayOneShot(Resources::Find<AudioClip>("Sounds/ui_click"));
}

}  // namespace

Action clickSound = PlayClick;

Ref<Sprite> GetSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    return Resources::Load<Sprite>(Contains(name, "/") ? std::string(name) : Concat("sprites/kit/", name));
}

}  // namespace theme

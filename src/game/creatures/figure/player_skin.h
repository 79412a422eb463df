// The chosen skin, and a preview figure that waves and rests in turn.
#pragma once

#include "engine/scene/component.h"

class AnimationPlayer;

class PlayerSkin : public Component {
public:
    Ref<AnimationPlayer> anim;  // with the clips "idle" and "wave"

    static int SkinId();
    // Throws std::invalid_argument for a negative id.
    static void SetSkinId(int id);

    void ChangeSkin(int id) { SetSkinId(id); }
    // All skins look alike so far.
    void SetSkin(int /*id*/) {}

    void OnSkinPreview(int id);
    void OnIdle();
    void OnWave();
};

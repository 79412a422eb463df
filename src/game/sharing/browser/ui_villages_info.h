// One card of the village browser. A tap on it starts the visit.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Texture;
struct PlayerVisit;

class UIVillagesInfo : public Component {
public:
    // Set by the template. A placeholder lies behind the picture.
    Ref<ui::RawImage> screenshot;
    Ref<ui::Image> likeIcon;
    Ref<ui::Text> name, like;

    void Initialize(std::shared_ptr<const PlayerVisit> userData);
    void OnVisit();

private:
    void LoadScreeShoot();
    void ShowPicture(const Ref<Texture>& picture);

    std::shared_ptr<const PlayerVisit> curUser;
};

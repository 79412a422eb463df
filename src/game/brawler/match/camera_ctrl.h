// The camera rig. It follows the player from further off while they run and as they grow, and swings between the menu,
// fight and victory views. The camera is its child, so that it can shake, and so that it can look down a little where a
// banner covers the bottom of the screen: in the menu the rig's point of aim stays in the middle of what the banner
// leaves, and in the fight the player stands in the middle of what the banner and the HUD's top bar leave. In the
// menu it turns a little round the hero, or comes a little closer, so that no fighter stands under the menu's buttons.
#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fwd.h"
#include "game/startup/util/singletons.h"

class Camera;

namespace brawlix {

class BaseCharacter;

class CameraCtrl : public SingletonBehaviour<CameraCtrl> {
public:
    Ref<Camera> cameraMain;
    float fieldOfView = 54;  // degrees up and down, on a screen of 16:9 or wider
    float SmoothTime = 0.1f;
    bool IsMove = false;  // the player is running
    // Set by the template: what of the menu lies over the arena, and keeps the fighters from under it.
    std::vector<Ref<ui::Element>> menuPieces;
    // Set by the template: what of the HUD hangs from the top over the fight.
    std::vector<Ref<ui::Element>> topPieces;

    void setMoveFirst(const Object& mark);
    void setMoveFollow(const Object& mark, Vec3 playerPosition, Action done);
    void setMoveTele(Vec3 delta, Action done);
    void setMoveWin(const Object& mark);
    // The menu's view of the hero from the mark of the latest setMoveFirst: of a few views near it, the first in which
    // every other fighter in the picture stands whole and upright, clear of the menu's pieces and the banner, and no
    // obstacle hides the hero or rises right behind him; or else the one in which fewest fall short.
    void frameMenu(const BaseCharacter& hero, const std::vector<Ref<BaseCharacter>>& fighters);
    // How many of the fighters fall short so in the present view, the hero counting as many as all of them.
    int crowdingOfMenu(const BaseCharacter& hero, const std::vector<Ref<BaseCharacter>>& fighters) const;

    // One physics step of following.
    void followMain(Vec3 playerPosition);
    // A value of 1 widens the view by a tenth of the first offset.
    void increaseOffset(float value, bool useTween);
    void ShakeCamera(Action done = {});

private:
    void EachFrame() override;
    // Tilts the lens down as far as the banner at the bottom asks, or in the fight as far as the player's rivals round
    // him ask; in the menu or with no player at once, and in and after a fight at a pace.
    void TiltForTheBanner();
    // In degrees, while the player fights.
    std::optional<float> TiltForTheFight(const ui::Canvas::Edges& cover, const Rect& screen, float focal) const;
    struct MenuView {
        float turn = 0, closer = 0, rise = 0;  // degrees round the hero; a share of the way to him; degrees over him
    };
    // The rig at the menu's mark, moved round the hero as the view says.
    void PoseForMenu(Vec3 hero, const MenuView& view);
    Vec3 ScreenShape() const;

    Vec3 offsetMain, offsetOrigin;
    float offsetDelta = 1;  // up to about 1.3 while the player runs
    Vec3 velocity;
    Ref<const Object> menuMark_;
    // What the menu's view was framed for: the screen's width and height and the banner's, in pixels. On a change it is
    // framed again.
    Vec3 menuFramedFor_;
};

}  // namespace brawlix

// Seats a figure on a mount. The component is on the rider, who stands 1 below its parent while on foot.
#pragma once

#include <map>
#include <string_view>

#include "base/math.h"
#include "engine/scene/component.h"

class PlayerAnim;

class PlayerMounts : public Component {
public:
    static constexpr int kNone = -1;
    static constexpr Vec3 kOnFoot{0, -1, 0};
    static constexpr float kInGameShrink = 1.6f;

    enum class Kind { Fly, Ride };
    enum class Gait { Idle, Walk, Run };

    // Set by the template.
    bool isInGame = false;  // false on a preview
    Ref<Object> root;       // the point of the rider that goes onto the saddle
    Ref<PlayerAnim> anim;
    Vec3 offset;

    Kind curType = Kind::Fly;
    bool isEnable = false;
    int selectId = 0;        // the mount last set up
    Ref<Object> currMounts;  // shown, or last shown

    // The player's choices, or kNone.
    static int currentFlyId();
    static int currentRideId();
    static void SetCurrentFlyId(int id);
    static void SetCurrentRideId(int id);

    void SetType(Kind type, bool enable);
    // Mounts the chosen one of `curType`, if riding is enabled.
    void ActiveMounts();
    void HideMounts();
    bool IsMounted() const;
    // Mounts this one, whatever is chosen.
    void SetCurrentMounts(int id);
    void OnRiderChange(int id);
    void PlayAnim(Gait typeAnim);
    void PlayPlayerAnim(int id);

    Vec3 rootPs() const;
    static Ref<Object> GetChild(const Object& trans, std::string_view path);

private:
    int ChosenId() const { return curType == Kind::Ride ? currentRideId() : currentFlyId(); }
    void Dismount();

    std::map<int, Ref<Object>> allMounts_;
};

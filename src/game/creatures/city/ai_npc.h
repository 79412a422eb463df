// One of the city's people, with a name tag and an outfit. It idles, walks, flees, falls when killed, and can be drawn
// into a conversation. One task runs at a time, and each has a table of the tasks that may follow it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/creatures/player/player_controller.h"
#include "game/creatures/roaming/roamer.h"

class Animator;
class BoxCollider;
class PlayerEquip;
class SpriteRenderer;
namespace ui {
class WorldText;
}

class AINpc : public Roamer {
public:
    enum class AIState { Idle, Walk, Run, Interact, TakeDame, Dead };
    static constexpr size_t kTaskCount = 6;
    // Along each axis from the viewer, beyond which one goes back to the pool.
    static constexpr int kCullDistance = 50;

    // The rates are percentages. What they leave of 100 changes nothing.
    struct TaskChange {
        AIState type;
        int rate = 100;
    };
    struct AnimInfo {
        std::string anim;
        int rate = 100;
    };

    // Set by the template.
    Ref<Animator> anim;  // its states are named after their clips
    bool iPlonko = false;
    Walking Run{.Anim = "Run", .Speed = 4};
    bool hasRunTask = false;          // it then runs much further, and not to the middle of a block
    std::vector<AnimInfo> animInfos;  // for idling
    // By InteractState: the loop between gestures, then the gestures.
    std::array<std::string, 4> Anims{"Talk", "Kiss", "Clasp", "Hug"};
    Vec2 timeRange{8, 15};         // how long it lies dead
    Ref<PlayerEquip> playerEquip;  // may be missing
    Ref<Object> playerInfo;        // the name tag
    Ref<SpriteRenderer> avatar;
    Ref<ui::WorldText> nameText;
    int distInfo = 12;  // within which the tag shows

    // What may follow a task.
    std::vector<TaskChange>& Next(AIState task) { return next_[static_cast<size_t>(task)]; }
    AIState CurrentTask() const { return ai_; }

    // A new name and outfit, and a fresh start.
    void Init() override;
    bool ClickAction(Object& go, Vec3 hitPoint) override;
    // Makes the gesture, if the player is ready for it.
    void Interaction(InteractState state);
    void UnInteraction();
    void OnTakeDame() override;
    Vec3 FindTargetInView(const Collider& collider, float dist) const override;

private:
    enum class Phase { Begin, Runing, End };

    void AtEnable() override { SwitchTo(AIState::Idle); }
    void AtStart() override;
    void Think() override;

    void AIUpdate();
    void NextStep();
    // From its beginning, and with a new time or target.
    void SwitchTo(AIState task);
    // These say whether the phase is over.
    bool Begin();
    bool Runing();
    void End();

    bool BeginIdle();
    bool GoOnIdling();
    void BeginConversation();
    void GoOnTalking();
    bool IsPlaying(std::string_view clip) const;

    void Dress();
    void UpdateNameTag();
    // The body, and the name tag over it, lie where the death clip has laid the figure, so that shots fly over it. They
    // stand up with it.
    void FollowFigure();
    void StandUp();

    std::array<std::vector<TaskChange>, kTaskCount> next_;
    AIState ai_ = AIState::Idle;
    Phase status_ = Phase::Begin;
    InteractState gesture_ = InteractState::None;
    float deadSeconds_ = 0;  // left
    Ref<BoxCollider> body_;
    Ref<Object> hips_;  // whose lean is the figure's
    Vec3 standingSize_;
    float tagAbove_ = 0;  // the name tag's height over the head
    bool lying_ = false;
};

// Leads a new player through two tasks: placing and hatching an egg, and later choosing a building in the catalogue.
// While one runs, only the action that it teaches is possible.
#pragma once

#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

enum class TaskState { Stop, Playing, Finished };

class GuideTask : public Component {
public:
    TaskState state = TaskState::Stop;

    bool IsPlaying() const { return state == TaskState::Playing; }
    virtual void Play() { state = TaskState::Playing; }
    virtual void Finish() { state = TaskState::Finished; }
};

class Guide : public Component {
public:
    // The world's root holds one instance of this template.
    static constexpr std::string_view kTemplate = "Village/Guide";

    static inline Ref<Guide> Instance;

    // Set by the template.
    Ref<GuideTask> placeRemoveBlock, clickBuilding;

    // Starts the egg task, once the first gift has been closed.
    void PlayTasks();
    // Starts the build-button task, unless it runs already or the player is past needing it.
    void PlayClickShowBuildingTasks();
    // Ends the build-button task, if it runs.
    void FinishGuide();

    // Whether there is a guide, and it runs the build-button task.
    static bool IsTeachingBuildButton() { return Instance && Instance->clickBuilding->IsPlaying(); }

private:
    void AtCreation() override { Instance = this; }
    void AtDestruction() override;
    Routine PlayTasks(float delay, std::vector<Ref<GuideTask>> tasks);
};

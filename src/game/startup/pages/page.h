// What popups and screens have in common: show and hide clips, caching, and a close button.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class AnimationClip;
class AnimationPlayer;

class Page : public Component {
public:
    // Set by the template.
    Ref<AnimationClip> showAnimationClip;
    Ref<AnimationClip> hideAnimationClip;
    bool isCache = false;       // once hidden, it is kept for the next time
    bool isFixedCache = false;  // and survives its manager's Release
    Ref<ui::ButtonWidget> backBtn;
    // Escape presses `backBtn` while this is the topmost page that shows one; a screen that leaves the world clears it.
    bool escapeCloses = true;

    virtual void Hide() = 0;
    virtual void OnCloseClick() { Hide(); }
    // Escape closes something smaller within the page first when this answers true; the page itself stays.
    virtual bool CloseWithinFirst() { return false; }
    // Redraws it.
    virtual void Refresh() {}

    // Moves it to this place among its siblings; -1 leaves it where it is.
    void ChangeSortOrder(int newSortOrder);
    // 0 for a clip that its animation player does not know.
    float GetAnimationClipDuration(const Ref<AnimationClip>& clip) const;

protected:
    // Runs at its start, so after the first Show. An override calls this one, which wires `backBtn`.
    virtual void SetupUI();
    void AtStart() override { SetupUI(); }

    void RegisterClips();
    // False when there is no such clip, or nothing to play it.
    bool PlayClip(const Ref<AnimationClip>& clip);
    // Plays the hide clip and then runs `teardown`: at once, when there is no clip or time stands still.
    void PlayHideClipThen(Action teardown);
    // Calls off a teardown that is waiting for the hide clip.
    void CancelTeardown();

    Action showCompletedCallback;
    Action hideCompletedCallback;

private:
    Ref<AnimationPlayer> animation_;
};

// Hidden popups or screens that wait to be shown again.
class PageCache {
public:
    // Deactivates the page. False when it was here already.
    bool Add(Page& page);
    void Remove(const Page& page) { std::erase(pages_, &page); }
    // Destroys all that are not fixed.
    void Release();
    const std::vector<Ref<Page>>& Pages() const { return pages_; }

private:
    std::vector<Ref<Page>> pages_;
};

// The first of the pages that is a T.
template <class T, class Pages>
Ref<T> FirstOfType(const Pages& pages) {
    for (const auto& page : pages) {
        if (Ref<T> found = page.template As<T>()) return found;
    }
    return nullptr;
}

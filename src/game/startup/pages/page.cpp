/*
 * Plays the clips of popups and screens, delays their teardown until the hide clip is over, and
 * keeps hidden pages for reuse. RegisterClips has to run first, since without the animation player
 * it finds, no clip plays and each length is 0.
 */
#include "game/startup/pages/page.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets/button.h"

namespace {

constexpr const char* kTeardownCall = "Destroy";

}  // namespace

void Page::ChangeSortOrder(int newSortOrder) {
    if (newSortOrder != -1) object.SetSiblingIndex(newSortOrder);
}

float Page::GetAnimationClipDuration(const Ref<AnimationClip>& clip) const {
    if (!animation_ || !clip) return 0;
    const Ref<AnimationClip> known = animation_->FindClip(clip->name);
    // The length is that of the clip the player holds under this name, which is also the one that
    // PlayClip starts.
    return known ? known->Length() : 0;
}

void Page::SetupUI() {
    if (backBtn) backBtn->clicked.Add(this, &Page::OnCloseClick);
}

void Page::RegisterClips() {
    animation_ = object.Get<AnimationPlayer>();
    // Clips are added only as a pair; a single one has to be in the player already, or its length
    // counts as 0.
    if (!animation_ || !showAnimationClip || !hideAnimationClip) return;
    animation_->AddClip(showAnimationClip);
    animation_->AddClip(hideAnimationClip);
}

bool Page::PlayClip(const Ref<AnimationClip>& clip) {
    if (!animation_ || !clip) return false;
    animation_->Play(clip->name);
    return true;
}

void Page::PlayHideClipThen(Action teardown) {
    if (PlayClip(hideAnimationClip) && Time::Scale() != 0) {
        // A second hide during the clip replaces the waiting teardown, so that it does not run
        // twice.
        CancelTeardown();
        After(kTeardownCall, GetAnimationClipDuration(hideAnimationClip), std::move(teardown));
    } else {
        teardown();
    }
}

void Page::CancelTeardown() { CancelCalls(kTeardownCall); }

bool PageCache::Add(Page& page) {
    page.object.SetActive(false);
    if (std::count(pages_.begin(), pages_.end(), &page) > 0) return false;
    pages_.push_back(page);
    return true;
}

void PageCache::Release() {
    // Goes over a copy, newest first, so that the loop stays valid if destroying a page changes
    // pages_.
    for (const Ref<Page>& page : std::vector(pages_.rbegin(), pages_.rend())) {
        if (page && !page->isFixedCache) page->object.DestroyNow();
    }
    std::erase(pages_, Ref<Page>());
}

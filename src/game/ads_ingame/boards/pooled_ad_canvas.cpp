/*
 * Keeps a free list and an in-use list of boards for each size and moves boards between them.
 * seedPools has to run first, because a size without an in-use entry is refused. A request takes a
 * free board or copies the template, places it and switches it on; freeing switches it off and
 * puts it back. Only boards in use are updated.
 */
#include "game/ads_ingame/boards/pooled_ad_canvas.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/ads_ingame/boards/ad_board.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"

namespace {

Ref<Texture> DefaultTexture() {
    return AdCanvasHelper::Instance ? AdCanvasHelper::Instance->textureDefault : Ref<Texture>();
}

}  // namespace

void PooledAdCanvas::seedPools(const std::string& placement) {
    listAdsFree = {};
    listAdsUse = {};
    for (const Ref<BaseAdCanvasObject>& board : AdsTemplates) {
        if (!board) continue;
        board->initAds(*this, placement, DefaultTexture());
        // Each size needs a single template: a second one would replace the first in the free
        // list, while getTemplate would still find the first.
        listAdsFree[board->adType] = {.listAds = {board}};
        board->object.SetActive(false);
        // The empty entry is what marks the size as on offer; getAdsWithType refuses sizes that
        // have none.
        listAdsUse[board->adType] = {};
    }
}

Ref<BaseAdCanvasObject> PooledAdCanvas::getTemplate(AdCanvasSize type) const {
    for (const Ref<BaseAdCanvasObject>& board : AdsTemplates) {
        if (board && board->adType == type) return board;
    }
    return {};
}

Ref<BaseAdCanvasObject> PooledAdCanvas::getAdsWithType(const std::string& placement, AdCanvasSize type, Vec3 pos,
                                                       Vec3 forward, Ref<Object> _target, int stateLookat,
                                                       bool isFloowY) {
    const auto inUse = listAdsUse.find(type);
    if (inUse == listAdsUse.end()) return {};
    // The limit counts boards in use only, so with 15 out the next request gets none even if a
    // free board is waiting.
    if (static_cast<int>(inUse->second.listAds.size()) >= kMostInUse) return {};
    ObjectWithType& free = listAdsFree[type];
    // This is noted before takeFree runs, since taking the last free board empties the list.
    const bool reused = !free.listAds.empty();
    const Ref<BaseAdCanvasObject> board = reused ? takeFree(free) : copyTemplate(type, placement, pos);
    if (!board) return {};
    board->object.SetPosition(pos);
    // The requested spot is kept apart from the object's position, because a board may shift its
    // object and needs the spot to return to.
    board->pos = pos;
    board->forward = forward;
    board->target = std::move(_target);
    board->stateLoockat = stateLookat;
    inUse->second.listAds.push_back(board);
    board->object.SetActive(true);
    // A fresh copy already received its placement through initAds; a reused board still carries
    // the one from its last use.
    if (reused) board->setPlacement(placement);
    board->setFollowY(isFloowY, BoardMotion::kUnsetHeight);
    board->enableMesh();
    return board;
}

Ref<BaseAdCanvasObject> PooledAdCanvas::copyTemplate(AdCanvasSize type, const std::string& placement, Vec3 pos) {
    const Ref<BaseAdCanvasObject> source = getTemplate(type);
    if (!source || !source->object.Origin()) return {};
    // The copy is made from the template object's origin and not from the template board itself,
    // which may be in use and showing an ad by now.
    Object& copy = source->object.Origin().Instantiate(
        {.parent = source->object.Parent(), .position = pos, .rotation = Quat(1, 0, 0, 0)});
    const Ref<BaseAdCanvasObject> board = copy.Get<BaseAdCanvasObject>();
    if (!board) return {};
    board->initAds(*this, placement, DefaultTexture());
    onNewCopy(*board);
    return board;
}

Ref<BaseAdCanvasObject> PooledAdCanvas::takeFree(ObjectWithType& pool) {
    // Dead references go first, because the search below calls isLoaded on every entry.
    std::erase_if(pool.listAds, [](const Ref<BaseAdCanvasObject>& board) { return !board; });
    if (pool.listAds.empty()) return {};
    auto chosen =
        std::ranges::find_if(pool.listAds, [](const Ref<BaseAdCanvasObject>& board) { return board->isLoaded(); });
    // A board that already has an ad is preferred, otherwise the one that has waited longest goes
    // out. With an unfilled board ahead of a filled one, the filled one is taken and the other
    // stays.
    if (chosen == pool.listAds.end()) chosen = pool.listAds.begin();
    const Ref<BaseAdCanvasObject> board = *chosen;
    pool.listAds.erase(chosen);
    return board;
}

Ref<BaseAdCanvasObject> PooledAdCanvas::genAd(const std::string& placement, AdCanvasSize type, Vec3 pos,
                                              bool isDisableObj, Vec3 forward, Ref<Object> _target, int stateLookat,
                                              bool isFloowY) {
    const Ref<BaseAdCanvasObject> board =
        getAdsWithType(placement, type, pos, forward, std::move(_target), stateLookat, isFloowY);
    if (!board) return {};
    board->disableObj = isDisableObj;
    if (isDisableObj) board->setStatusObj(true);
    // Freeing a board does not reset its scale, so it is set back here for the next user.
    board->object.SetLocalScale(Vec3(1));
    return board;
}

void PooledAdCanvas::freeAd(BaseAdCanvasObject& ad) {
    const auto inUse = listAdsUse.find(ad.adType);
    if (inUse == listAdsUse.end()) return;
    std::vector<Ref<BaseAdCanvasObject>>& boards = inUse->second.listAds;
    const auto found = std::ranges::find(boards, Ref<BaseAdCanvasObject>(&ad));
    // A board that is not in use is ignored, so freeing it twice cannot put it in the free list
    // twice and hand it to two users.
    if (found == boards.end()) return;
    boards.erase(found);
    listAdsFree[ad.adType].listAds.push_back(ad);
    ad.object.SetActive(false);
}

void PooledAdCanvas::freeAll() {
    for (auto& [size, pool] : listAdsUse) {
        while (!pool.listAds.empty()) {
            const Ref<BaseAdCanvasObject> board = pool.listAds.back();
            // The entry is removed before the check, so dead references are dropped and the loop
            // still comes to an end.
            pool.listAds.pop_back();
            if (!board) continue;
            listAdsFree[board->adType].listAds.push_back(board);
            board->object.SetActive(false);
        }
    }
}

void PooledAdCanvas::updateBoardsInUse() {
    forEachInUse([](BaseAdCanvasObject& board) { board.onUpdate(); });
}

void PooledAdCanvas::AtDestruction() {
    listAdsFree = {};
    listAdsUse = {};
}

/*
 * Keeps pictures in two maps, one for those that rows show and one for free ones, and moves them
 * across as cards change. Only free pictures are evicted, so the total can stay above the limit
 * while rows hold that many.
 */
#include "game/sharing/browser/villages_list.h"

#include "base/log.h"
#include "base/text.h"

Ref<Texture> VillagesList::getTTCache(const std::string& url) {
    const Ref<Texture> found = ValueOr(dicCacheFree, url);
    Move(url, found, dicCacheFree, dicCacheUse);
    Trace("getTTCache");
    return found;
}

void VillagesList::useTT(const std::string& url, const Ref<Texture>& tt) {
    Move(url, tt, dicCacheFree, dicCacheUse);
    if (tt) Evict();
    Trace("useTT");
}

void VillagesList::cacheTT(const std::string& url, const Ref<Texture>& tt) {
    Move(url, tt, dicCacheUse, dicCacheFree);
    if (tt) Evict();
    Trace("cacheTT");
}

void VillagesList::freeTT(const std::string& url) {
    Move(url, ValueOr(dicCacheUse, url), dicCacheUse, dicCacheFree);
    Trace("freeTT");
}

void VillagesList::AtDestruction() {
    dicCacheFree.clear();
    dicCacheUse.clear();
}

void VillagesList::Move(const std::string& url, Ref<Texture> tt, Pictures& from, Pictures& to) {
    if (!tt) return;
    // An address already in the target map keeps the picture it has there. An empty picture never
    // gets this far, so a failed download changes nothing.
    to.try_emplace(url, tt);
    from.erase(url);
}

// A picture is freed with its last reference, so one that a second row still shows is safe.
void VillagesList::Evict() {
    // A total of 15 is still allowed; the sixteenth picture drops one free one.
    if (dicCacheFree.size() + dicCacheUse.size() > totalCache && !dicCacheFree.empty())
        dicCacheFree.erase(dicCacheFree.begin());
}

void VillagesList::Trace(std::string_view operation) {
    Log::Info(Concat("aaa: ", operation,
                     Format(" total={0}, url={1}, free={2}", dicCacheFree.size() + dicCacheUse.size(),
                            dicCacheUse.size(), dicCacheFree.size())));
}

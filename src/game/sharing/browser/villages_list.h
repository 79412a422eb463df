// The pictures of the village browser, by address: those that rows show, and a few that they showed lately.
#pragma once

#include <string>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

class Texture;

class VillagesList : public Component {
public:
    static constexpr size_t totalCache = 15;

    static inline Ref<VillagesList> Instance;

    // Finds only a picture that no row shows, and marks it as shown.
    static Ref<Texture> getTTCache(const std::string& url);
    // These keep a picture, as shown or as free. Above totalCache, each also drops the oldest free one.
    static void useTT(const std::string& url, const Ref<Texture>& tt);
    static void cacheTT(const std::string& url, const Ref<Texture>& tt);
    static void freeTT(const std::string& url);

private:
    using Pictures = OrderedMap<std::string, Ref<Texture>>;

    void AtCreation() override { Instance = this; }
    void AtDestruction() override;

    static void Move(const std::string& url, Ref<Texture> tt, Pictures& from, Pictures& to);
    static void Evict();
    static void Trace(std::string_view operation);

    static inline Pictures dicCacheFree, dicCacheUse;
};

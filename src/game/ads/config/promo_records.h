// Entries for the maker's other games, stored as "key:value" parts joined by commas. Nothing is escaped.
#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"

class Texture;

struct MoreGameOb {
    std::string gameName;
    std::string icon;
    std::string gameId;
    int playOnClient = 0;  // 1: the playable ad is a text to fetch
    int isStatic = 0;      // 1: it is a picture to fetch
    std::string playAbleAds;
    std::string linkStore;

    std::string ToString() const;
    // False for a text too short to be an entry. A missing or unreadable part leaves its field alone.
    bool fromString(std::string_view text);

    bool operator==(const MoreGameOb&) const = default;
};

struct MyOpenAdsOb {
    int idOb = 0;
    std::string linkAds;
    std::string gameId;
    Ref<Texture> texture;

    std::string ToString() const;
    bool fromString(std::string_view text);
};

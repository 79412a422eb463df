// One of the maker's other games, as the remote configuration describes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/text.h"

class Sprite;

struct PromoGameOb {
    std::string name;
    std::string pkg;    // its id in the store, and its identity here
    std::string appid;  // its id for attribution
    std::string icons;  // addresses, joined by commas
    std::string imgH;   // the pictures for horizontal and vertical native-ad slots
    std::string imgV;
    std::string link;  // opened instead of the store's page
    std::string des;

    std::vector<std::string> listImgs;
    // The pictures of listImgs; empty where one has not arrived yet.
    std::vector<Ref<Sprite>> ListTT;

    void setImg(std::string_view dli) {
        icons = dli;
        listImgs = Split(dli, ',');
    }
    // Empty past the end.
    std::string getImg(size_t idx) const { return idx < listImgs.size() ? listImgs[idx] : ""; }
    const std::string& getImgs() const { return icons; }
};

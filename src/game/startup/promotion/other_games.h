// Two ways to show the maker's other games. Each works by itself once a template carries it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

class PromoGame;
class Sprite;
struct PromoGameOb;

// A row of tiles, filled anew whenever it is shown.
class ListOtherGame : public Component {
public:
    // Set by the template.
    Ref<Object> obList;     // hidden when there is nothing to promote
    Ref<Sprite> spGameDef;  // a tile's placeholder
    int numOfItem = 3;
    Ref<PromoGame> obPref;  // the first tile; the others are instances of its template

    std::vector<Ref<PromoGame>> listGames;

    void showListOther();

private:
    void AtCreation() override;
    void AtEnable() override;
    void AtStart() override;

    bool isStart_ = false;
};

// One button, which keeps its game for a while and shows only what is in the download cache.
class WrapperBtOtherGame : public Component {
public:
    Ref<PromoGame> gameOther;  // set by the template

    void showPromoGame();

private:
    using Game = std::shared_ptr<PromoGameOb>;

    void AtEnable() override;
    void AtStart() override;
    Game ChooseGame();
    // Without the picture, it tries another game unless this `isLastResort`.
    void LoadAndShow(Game game, bool isLastResort);

    int64_t timeShoPromogame_ = 0;  // when the game was chosen, in ms
    Game gameProCurr_;
    bool isfirst_ = true;
};

// The list of promoted games and the player's clicks on them, as the stored settings hold them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/promotion/promo_game_ob.h"

class Json;

namespace promo {

using Games = std::vector<PromoGameOb>;

inline constexpr int kIconSize = 100;

// From the "games" of a remote or stored list. Throws FormatError when a game lacks a field.
Games ReadGames(const Json& list);
// None when there is no list.
std::optional<Games> LoadGames();
void SaveGames(const Games& games);
void ForgetGames();

// What one kind of promotion remembers between launches.
struct Rotation {
    std::string_view clicksKey;  // ";pkg,milliseconds" for each click
    std::string_view nextKey;    // the pkg whose turn comes next
    std::string_view clickEvent;

    // By substring, so a click on one game also counts for another whose pkg is a part of its own.
    bool IsClicked(const PromoGameOb& game) const;
    // Every game's, until one has been marked.
    bool IsTurnOf(const PromoGameOb& game) const;
    void MarkNext(const PromoGameOb& game) const;
    void ForgetNext() const;
    void ForgetClicks() const;
    // Remembers the click, and tells analytics and attribution.
    void RecordClick(const PromoGameOb& game) const;
};

// The promotion button and the game list share one; native-ad slots have their own.
inline constexpr Rotation kButtons{"mem_game_promo_click", "mem_game_will_promo", "click_promo"};
inline constexpr Rotation kNativeSlots{"mem_game_ntpromo_click", "mem_game_will_ntpromo", "click_promont"};

void RecordImpression(const PromoGameOb& game);
// Its link, or else its page in the store.
void OpenPage(const PromoGameOb& game);

}  // namespace promo

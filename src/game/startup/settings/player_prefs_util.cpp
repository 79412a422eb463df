/*
 * Keeps two game lists as comma-separated text directly in Settings, so they are written even
 * while Pref::DontSave is set. Both fall back to the same five numbers.
 */
#include "game/startup/settings/player_prefs_util.h"

#include "base/text.h"
#include "engine/storage/settings.h"

namespace {

constexpr const char* kOrderKey = "cf_index_game";
constexpr const char* kActiveKey = "cf_active_game";
constexpr const char* kAllGames = "0,1,2,3,4";

}  // namespace

PlayerPrefsUtil::GameOrder PlayerPrefsUtil::ConfigIndexGame() {
    const std::vector<std::string> numbers = Split(Settings::GetText(kOrderKey, kAllGames), ',');
    GameOrder order{};
    // Places without a number keep the 0 set above: "2,0" gives 2, 0, 0, 0, 0.
    for (size_t i = 0; i < std::min(numbers.size(), order.size()); ++i) order[i] = ParseInt(numbers[i]);
    return order;
}

void PlayerPrefsUtil::SetConfigIndexGame(const GameOrder& order) { Settings::SetText(kOrderKey, Join(order, ",")); }

std::string PlayerPrefsUtil::ConfigActiveGame() { return Settings::GetText(kActiveKey, kAllGames); }

void PlayerPrefsUtil::SetConfigActiveGame(std::string_view games) { Settings::SetText(kActiveKey, games); }

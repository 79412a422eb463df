// The list of games with playable previews. It is kept and its files are fetched, though no screen shows it yet.

#include "base/json.h"
#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/ads/config/promo_records.h"
#include "game/services/downloads/down_load_util.h"
#include "game/services/downloads/image_loader.h"
#include "game/services/fir_helper.h"
#include "game/services/promotion/promo_list.h"
#include "game/startup/session/sdk_manager.h"
#include "platform/backend.h"

namespace {

constexpr auto kIdKey = "my_more_game_id_mem";
constexpr auto kButtonKey = "my_more_game_btmore_mem";
constexpr auto kGamesKey = "my_more_game_data_mem";
constexpr int kShortestAddress = 11;

MoreGameOb ReadGame(const Json& data) {
    return {.gameName = data.At("name").AsText(),
            .icon = data.At("icon").AsText(),
            .gameId = data.At("gameId").AsText(),
            .isStatic = data.At("isStatic").AsInt(),
            .playAbleAds = data.At("playAbleAds").AsText(),
            .linkStore = data.At("linkStore").AsText()};
}

void FetchIcon(std::string_view address) { ImageLoader::loadImageTexture(address, promo::kIconSize, promo::kIconSize); }

}  // namespace

// The id decides whether a remote text is taken up: with 4 stored, a remote id of 4 or less ends
// here and 5 goes on. A missing id or a text that does not parse throws before anything is
// changed.
void FIRhelper::parserMoregame() {
    const std::string text = platform::Backend::Get().RemoteText("cf_more_game_android");
    if (text.empty()) return;
    const Json remote = Json::Parse(text);
    const int id = remote.At("id").AsInt();
    const int storedId = Settings::GetInt(kIdKey);
    Log::Info(Concat("diror: fir parserMoregame idcf=", id, ", idmem=", storedId));
    if (storedId >= id) return;

    if (remote.Has("games") && !remote["games"].IsArray()) throw FormatError("\"games\" is no array");
    std::vector<std::shared_ptr<MoreGameOb>> games;
    // All games are read into a local list first. A game that lacks a field throws here, while the
    // stored button, the manager's list and the stored id are still as they were.
    for (const Json& data : remote["games"].Items()) games.push_back(std::make_shared<MoreGameOb>(ReadGame(data)));

    SDKManager& manager = *SDKManager::Instance;
    // Stored before the downloads begin, because downMoreGame takes the button's address from the
    // settings and not from the remote text.
    if (remote.Has("btMore")) Settings::SetText(kButtonKey, remote["btMore"].AsText());
    manager.listMoreGame = std::move(games);
    if (remote.Has("games")) {
        manager.saveMoreGame();
        manager.downMoreGame();
    }
    // Comes last, so that a pass that throws further up leaves the old id and the same
    // configuration is tried again on the next pass.
    Settings::SetInt(kIdKey, id);
}

// Adds to listMoreGame without clearing it, so a second call would append the stored games again.
// Entries that fromString rejects are left out.
void SDKManager::loadMoreGame() {
    Log::Info("diror: Sdkmanager loadMoreGame");
    for (const std::string& text : Split(Settings::GetText(kGamesKey), ';')) {
        if (MoreGameOb game; game.fromString(text)) listMoreGame.push_back(std::make_shared<MoreGameOb>(game));
    }
}

void SDKManager::saveMoreGame() {
    Log::Info("diror: Sdkmanager saveMoreGame");
    std::vector<std::string> texts;
    for (const auto& game : listMoreGame) texts.push_back(game->ToString());
    // The separator has to stay the one at which loadMoreGame splits.
    Settings::SetText(kGamesKey, Join(texts, ";"));
}

void SDKManager::downMoreGame() {
    Log::Info("diror: Sdkmanager downMoreGame");
    if (const std::string button = Settings::GetText(kButtonKey); CharacterCount(button) >= kShortestAddress) {
        FetchIcon(button);
    }
    for (const auto& game : listMoreGame) {
        // isStatic wins over playOnClient: a game with both set to 1 has its preview fetched as a
        // picture. With neither at 1 only its icon is fetched.
        if (game->isStatic == 1) {
            DownLoadUtil::downloadImg(game->playAbleAds);
        } else if (game->playOnClient == 1) {
            DownLoadUtil::downloadText(game->playAbleAds);
        }
        FetchIcon(game->icon);
    }
}

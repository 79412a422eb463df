/*
 * Fills promotion tiles with other games, either as a row or as a single button. The row asks for
 * its games on each showing and hides the tiles left over. The button first chooses a game, then
 * goes on only if that game's picture is cached, and becomes visible once the load has ended. In
 * both classes the first enabling is left to AtStart, and later ones refresh the content.
 */
#include "game/startup/promotion/other_games.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/services/downloads/image_loader.h"
#include "game/services/fir_helper.h"
#include "game/services/promotion/promo_game.h"
#include "game/services/promotion/promo_game_ob.h"
#include "game/startup/device/game_helper.h"

namespace {

constexpr int64_t kMillisecondsPerGame = 90'000;
constexpr int kIconPixels = 100;

// The picture takes all the room inside the frame.
void DressTile(PromoGame& tile, const Ref<Sprite>& placeholder) {
    ui::Element& window = tile.uiImg->element;
    window.Fill();
    window.SetAnchors({0.06875f, 0.09375f}, {0.93125f, 0.93125f});
    if (placeholder) tile.uiImg->SetSprite(placeholder);
}

void Trace(int step) { Log::Info(Concat("diror: promo showPromoGame ", step)); }

}  // namespace

void ListOtherGame::AtCreation() {
    // The template's own tile is the first entry, so a numOfItem of 3 adds two instances, and 1 or
    // less adds none.
    listGames = {obPref};
    const Object& first = obPref->object;
    while (std::ssize(listGames) < numOfItem) {
        Object& tile = first.Origin().Instantiate({.parent = first.Parent(), .position = first.Position()});
        listGames.push_back(tile.Get<PromoGame>());
    }
    for (const Ref<PromoGame>& tile : listGames) DressTile(*tile, spGameDef);
}

void ListOtherGame::AtEnable() {
    // Before AtStart has run this does nothing, which keeps the first showing from filling the row
    // twice.
    if (isStart_) showListOther();
}

void ListOtherGame::AtStart() {
    showListOther();
    isStart_ = true;
}

void ListOtherGame::showListOther() {
    const auto games = FIRhelper::getListGamePromo(numOfItem);
    obList->SetActive(!games.empty());
    if (games.empty()) return;
    for (size_t i = 0; i < listGames.size(); ++i) {
        PromoGame& tile = *listGames[i];
        // With two games for three tiles, the third tile is hidden; it comes back when a later
        // call has a game for it.
        const bool hasGame = i < games.size();
        if (hasGame) tile.intitGame(games[i]);
        tile.object.SetActive(hasGame);
        if (hasGame) tile.show();
    }
}

void WrapperBtOtherGame::AtEnable() {
    if (!isfirst_) showPromoGame();
}

void WrapperBtOtherGame::AtStart() {
    isfirst_ = false;
    showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
    Trace(0);
    // Hidden at once, so the button stays away when there is no game or its picture is not cached.
    gameOther->object.SetActive(false);
    const Game game = ChooseGame();
    if (!game) return;
    Trace(2);
    if (ImageLoader::IsCached(game->getImg(0))) LoadAndShow(game, false);
}

WrapperBtOtherGame::Game WrapperBtOtherGame::ChooseGame() {
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    // Zero means that no game has been chosen yet.
    const bool isFirstChoice = timeShoPromogame_ <= 0;
    Trace(isFirstChoice ? 10 : 11);
    // A game chosen at 1,000,000 ms is kept up to 1,089,999; from 1,090,000 on, the next one is
    // asked for.
    if (!isFirstChoice && now - timeShoPromogame_ < kMillisecondsPerGame) {
        Trace(1103);
        return gameProCurr_;
    }
    if (!isFirstChoice) Trace(110);
    const Game game = isFirstChoice ? FIRhelper::Instance->getGamePromo() : FIRhelper::Instance->nextGamePromo();
    if (!game) {
        if (!isFirstChoice) Trace(1101);
        // The time stays as it was, so the next call asks again at once. The result may be empty,
        // which the caller checks.
        return gameProCurr_;
    }
    Trace(isFirstChoice ? 100 : 1100);
    timeShoPromogame_ = now;
    return game;
}

void WrapperBtOtherGame::LoadAndShow(Game game, bool isLastResort) {
    const auto onLoaded = [this, game, isLastResort](Ref<Texture> picture) {
        // The second attempt passes true, so at most one substitute is tried. If there is no
        // substitute, or it has no picture either, the game at hand is shown without one.
        if (!picture && !isLastResort) {
            if (const Game other = FIRhelper::getGameHasIcon()) return LoadAndShow(other, true);
        }
        // Set only when a load has ended, so until then ChooseGame keeps returning the previous
        // game.
        gameProCurr_ = game;
        gameOther->intitGame(game);
        gameOther->show(ImageLoader::CreateSprite(picture));
    };
    const std::string file = ImageLoader::url2nameData(game->getImg(0), /*typeData=*/1);
    ImageLoader::Instance->loadTexttureFromCache(file, kIconPixels, kIconPixels, Bind(this, onLoaded));
}

// Which of the promoted games is shown where.

#include <algorithm>

#include "base/clock.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/services/downloads/image_loader.h"
#include "game/services/fir_helper.h"
#include "game/services/promotion/promo_list.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/settings/stored_setting.h"
#include "platform/backend.h"

namespace {

using promo::Games;
using promo::kButtons;
using promo::kNativeSlots;
using PromoChoice = FIRhelper::PromoChoice;
using Index = std::optional<size_t>;

constexpr size_t kIconsFetchedAhead = 5;
constexpr int64_t kClickLifeMs = 86'400'000;
constexpr int64_t kFirstNativeChoiceLifeMs = 10'000;

constexpr StoredInt kListVersion{"mem_ver_gamepromo"};
constexpr StoredInt kNextListStart{"mem_idx_promo_ed"};

// The first game that passes the test, going once round the list.
template <class Test>
Index FindGame(const Games& games, Test test, size_t start = 0) {
    // With three games and a start of 2 the order is 2, 0, 1. A start equal to the size is allowed
    // and means the first game, which callers rely on when they pass the index after a match. An
    // empty list skips the loop, so the remainder is never taken by zero.
    for (size_t step = 0; step < games.size(); ++step) {
        if (const size_t index = (start + step) % games.size(); test(games[index])) return index;
    }
    return std::nullopt;
}

Index FindPkg(const Games& games, std::string_view pkg) {
    return FindGame(games, [&](const PromoGameOb& game) { return game.pkg == pkg; });
}

// The choice is a copy in an object of its own, so pictures that a tile loads into it do not touch
// the list. No index becomes a null choice.
PromoChoice ChoiceAt(const Games& games, Index index) {
    return index ? std::make_shared<PromoGameOb>(games[*index]) : nullptr;
}

bool IsUnclicked(const PromoGameOb& game) { return !kButtons.IsClicked(game); }

// A game's icon text is taken as one address, so this helps only games with a single icon.
void downLoadIconPromoGame(const Games& listmemgames, std::string_view pkgstart) {
    if (listmemgames.empty()) return;
    // A pkg that is not in the list starts the walk at the first game. With eight games and a
    // start of 6, the icons looked at are those of 6, 7, 0, 1 and 2.
    const size_t start = FindPkg(listmemgames, pkgstart).value_or(0);
    for (size_t step = 0; step < kIconsFetchedAhead; ++step) {
        const std::string& icon = listmemgames[(start + step) % listmemgames.size()].icons;
        if (!ImageLoader::IsCached(icon)) ImageLoader::loadImageTexture(icon, promo::kIconSize, promo::kIconSize);
    }
}

// Looks for an unclicked game whose turn it is, and otherwise takes the first unclicked one, for
// instance when the marked game has left the list. The result is empty once every game has been
// clicked.
Index ChooseForButton(const Games& games) {
    const Index due = FindGame(games, [](const auto& game) { return IsUnclicked(game) && kButtons.IsTurnOf(game); });
    if (!due) return FindGame(games, IsUnclicked);
    // The inner search cannot fail: it goes round the whole list and ends at the due game, which
    // is unclicked itself. With games A, B and C, A due and B clicked, it passes B and marks C.
    if (games.size() > 1) kButtons.MarkNext(games[*FindGame(games, IsUnclicked, *due + 1)]);
    return due;
}

// `picture` selects the field that has to be filled, so one search serves both the vertical and
// the horizontal slots.
Index ChooseForNativeSlot(const Games& games, std::string PromoGameOb::*picture) {
    const auto fits = [&](const PromoGameOb& game) { return !(game.*picture).empty(); };
    const auto isFresh = [&](const PromoGameOb& game) { return fits(game) && !kNativeSlots.IsClicked(game); };

    Index choice = FindGame(games, [&](const auto& game) { return isFresh(game) && kNativeSlots.IsTurnOf(game); });
    if (!choice) choice = FindGame(games, isFresh);
    // Also reached when the list is empty or no game has the wanted picture. The last search then
    // finds nothing either, which is why the mark below is conditional.
    if (!choice) {
        // All have been clicked: start over.
        kNativeSlots.ForgetClicks();
        kNativeSlots.ForgetNext();
        choice = FindGame(games, fits);
    }
    // Marks the direct neighbour, whether or not it is clicked or has the picture; if it does not
    // qualify next time, the search without the turn takes over. After the last of three games,
    // the mark goes to the first.
    if (choice) kNativeSlots.MarkNext(games[(*choice + 1) % games.size()]);
    return choice;
}

}  // namespace

// Within one version, only a game that is new makes the stored list change.
void FIRhelper::parserPromo() {
    const std::string text = platform::Backend::Get().RemoteText("cf_game_promo_android");
    if (text.empty()) return;
    Log::Info("diror: fir cf_game_promo");
    const Json remote = Json::Parse(text);
    const int version = remote.Has("ver") ? remote["ver"].AsInt() : 0;
    // Read before the stored list is touched, so a malformed remote list throws and leaves the old
    // one in use.
    const Games games = promo::ReadGames(remote);

    // A higher version, say 4 over a stored 3, empties the stored list, and the check below then
    // lets the new list through even if it brings no new pkg. The clicks are kept.
    if (kListVersion() < version) {
        kListVersion.Set(version);
        promo::ForgetGames();
        kButtons.ForgetNext();
        kNativeSlots.ForgetNext();
    }
    const Games stored = promo::LoadGames().value_or(Games());
    // Games are compared by pkg alone. A changed link or a removed game therefore takes effect
    // only together with a new pkg or a higher version.
    const bool hasNewGame = std::ranges::any_of(games, [&](const auto& game) { return !FindPkg(stored, game.pkg); });
    if (!stored.empty() && !hasNewGame) return;
    promo::SaveGames(games);
    // The current choice is a copy from the old list, so it is replaced at once; this also starts
    // fetching the icons.
    nextGamePromo();
}

// Only a real choice is kept. While there is none, each call loads the list and searches again.
PromoChoice FIRhelper::getGamePromo() {
    if (gamePromoCurr) return gamePromoCurr;
    const Games games = promo::LoadGames().value_or(Games());
    gamePromoCurr = ChoiceAt(games, ChooseForButton(games));
    downLoadIconPromoGame(games, gamePromoCurr ? gamePromoCurr->pkg : "");
    return gamePromoCurr;
}

PromoChoice FIRhelper::nextGamePromo() {
    gamePromoCurr = nullptr;
    return getGamePromo();
}

// Leaves the turn mark alone. A clicked game with a cached icon is still preferred to no game.
PromoChoice FIRhelper::getGameHasIcon() {
    const Games games = promo::LoadGames().value_or(Games());
    const auto hasIcon = [](const PromoGameOb& game) { return ImageLoader::IsCached(game.icons); };
    const Index unclicked = FindGame(games, [&](const auto& game) { return hasIcon(game) && IsUnclicked(game); });
    return ChoiceAt(games, unclicked ? unclicked : FindGame(games, hasIcon));
}

std::vector<PromoChoice> FIRhelper::getListGamePromo(int num) {
    const Games games = promo::LoadGames().value_or(Games());
    if (games.empty()) return {};
    // The stored start may lie beyond a list that has since become shorter: 5 with four games
    // falls back to 0.
    size_t index = kNextListStart() >= 0 && kNextListStart() < std::ssize(games) ? kNextListStart() : 0;
    Log::Info(Format("diror: fir getListGamePromo idxproed={0}", index));

    std::vector<PromoChoice> list, reserve;
    // Ends with `num` unclicked games or after one round. With four games, a start of 3, `num` 2
    // and game 3 clicked, 3 goes to the reserve, 0 and 1 are listed, and the next call starts at
    // 2.
    for (size_t seen = 0; seen < games.size() && std::ssize(list) < num; ++seen) {
        (IsUnclicked(games[index]) ? list : reserve).push_back(ChoiceAt(games, index));
        index = (index + 1) % games.size();
    }
    kNextListStart.Set(static_cast<int>(index));

    // Adds something only after a full round that found too few unclicked games. The result is
    // still shorter than `num` if the list itself is.
    for (const PromoChoice& game : reserve) {
        if (std::ssize(list) < num) list.push_back(game);
    }
    if (!list.empty()) downLoadIconPromoGame(games, list.back()->pkg);
    return list;
}

void FIRhelper::onClickPromoGame(const PromoChoice& game) {
    if (!game) return;
    const PromoGameOb clicked = *game;  // `game` may be the choice that is about to be replaced
    // Recorded before the next choice is made, so that the search already passes over this game.
    kButtons.RecordClick(clicked);
    if (!gamePromoCurr || gamePromoCurr->name == clicked.name) nextGamePromo();
    promo::OpenPage(clicked);
}

void FIRhelper::checkOvertimePromoClick() {
    std::vector<std::string> kept;
    bool anyExpired = false;
    for (const std::string& click : Split(Settings::GetText(kButtons.clicksKey), ';')) {
        const std::vector<std::string> parts = Split(click, ',');
        const std::optional<int64_t> time = parts.size() == 2 ? TryParseLong(parts[1]) : std::nullopt;
        // Skips whatever is not a pkg and a time, such as an empty piece beside a separator.
        if (!time) continue;
        // A click that is exactly 24 hours old is still kept; one millisecond more and it goes.
        if (*time < GameHelper::CurrentTimeMilisReal() - kClickLifeMs) {
            anyExpired = true;
        } else {
            kept.push_back(click);
        }
    }
    // The joined text has no leading separator. RecordClick puts one before each entry it adds, so
    // the two forms fit together.
    if (anyExpired) Settings::SetText(kButtons.clicksKey, Join(kept, ";"));
}

// Slots that are filled together at the start show one game. The stamp is never renewed, so later each call moves on.
PromoChoice FIRhelper::getGame4Native(int orient) {
    const int64_t now = Clock::UnixMilliseconds();
    if (tMemPromo4Native < 0) tMemPromo4Native = now;
    // Within the first ten seconds the same game is returned for either `orient`: a call 4 seconds
    // after the first repeats it, one after 12 seconds chooses anew. A null choice is not held.
    if (gameNtPromoCurr && now - tMemPromo4Native < kFirstNativeChoiceLifeMs) return gameNtPromoCurr;

    // Without a stored list the previous choice stays.
    if (const std::optional<Games> games = promo::LoadGames()) {
        const auto picture = orient == 0 ? &PromoGameOb::imgV : &PromoGameOb::imgH;
        gameNtPromoCurr = ChoiceAt(*games, ChooseForNativeSlot(*games, picture));
    }
    return gameNtPromoCurr;
}

PromoChoice FIRhelper::nextPromo4Native() {
    // Clearing the choice is what gets past the ten-second hold in getGame4Native.
    gameNtPromoCurr = nullptr;
    return getGame4Native(1);
}

void FIRhelper::onclickNativePromo(const PromoChoice& game) {
    if (!game) return;
    // Copied because `game` may refer to gameNtPromoCurr itself, which nextPromo4Native resets
    // before the page is opened.
    const PromoGameOb clicked = *game;
    kNativeSlots.RecordClick(clicked);
    if (!gameNtPromoCurr || gameNtPromoCurr->name == clicked.name) nextPromo4Native();
    promo::OpenPage(clicked);
}

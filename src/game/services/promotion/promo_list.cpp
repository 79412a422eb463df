/*
 * Converts promoted games between JSON and the stored settings, and keeps the record of clicks and
 * turns. Remote and stored lists go through the same reader, so SaveGames has to write the fields
 * that ReadGames demands. Rotation holds only the names of its settings; its state is in the
 * settings themselves, read anew on each call. Clicks and impressions are also passed on to the
 * attribution client.
 */
#include "game/services/promotion/promo_list.h"

#include "base/json.h"
#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/ads/config/app_config.h"
#include "game/services/fir_helper.h"
#include "game/startup/device/game_helper.h"
#include "platform/attribution.h"

namespace promo {
namespace {

constexpr auto kListKey = "cf_game_promo";
constexpr auto kCampaign = "cross_promo_campaign";
constexpr int kShortestList = 11;
constexpr int kShortestPkg = 5;
constexpr int kShortestLink = 11;
constexpr int kShortestPictureAddress = 4;

platform::TextPairs CampaignParams() { return {{"af_promo_appid", AppConfig::appid}}; }

PromoGameOb getGameObFromData(const Json& data) {
    // Fields read with At are required and throw when absent; the two native-ad pictures are
    // optional.
    PromoGameOb game{.name = data.At("name").AsText(),
                     .pkg = data.At("pkg").AsText(),
                     .appid = data.At("appid").AsText(),
                     .imgH = data["ad_h"].TextOr(),
                     .imgV = data["ad_v"].TextOr(),
                     .link = data.At("link").AsText(),
                     .des = data.At("des").AsText()};
    // Goes through setImg so that the joined text and the split list of addresses agree.
    game.setImg(data.At("icon").AsText());
    return game;
}

Json ToJson(const PromoGameOb& game) {
    Json data = Json::Object{
        {"name", game.name}, {"pkg", game.pkg}, {"appid", game.appid}, {"icon", game.icons}, {"link", game.link}};
    // A shorter address is left out of the stored list, so the game does not count as having that
    // picture after loading.
    if (CharacterCount(game.imgH) >= kShortestPictureAddress) data.Set("ad_h", game.imgH);
    if (CharacterCount(game.imgV) >= kShortestPictureAddress) data.Set("ad_v", game.imgV);
    data.Set("des", game.des);
    return data;
}

}  // namespace

Games ReadGames(const Json& list) {
    if (!list["games"].IsArray()) throw FormatError("The promotion list has no array \"games\"");
    Games games;
    // One malformed game makes the whole read fail; no partial list is returned.
    for (const Json& data : list["games"].Items()) games.push_back(getGameObFromData(data));
    return games;
}

std::optional<Games> LoadGames() {
    const std::string text = Settings::GetText(kListKey);
    // The empty text left by ForgetGames is too short and means no list. A saved list without
    // games, {"games":[]}, has 12 characters and loads as an empty list instead.
    if (CharacterCount(text) < kShortestList) return std::nullopt;
    // A damaged stored list is logged and treated as none, whereas a malformed remote one throws
    // through to the parse pass.
    try {
        return ReadGames(Json::Parse(text));
    } catch (const FormatError& error) {
        Log::Error(Concat("diror: fir cf_game_promo ex=", error.what()));
        return std::nullopt;
    }
}

void SaveGames(const Games& games) {
    Json::Array items;
    for (const PromoGameOb& game : games) items.push_back(ToJson(game));
    Settings::SetText(kListKey, Json(Json::Object{{"games", std::move(items)}}).Dump());
}

void ForgetGames() { Settings::SetText(kListKey, ""); }

bool Rotation::IsClicked(const PromoGameOb& game) const { return Contains(Settings::GetText(clicksKey), game.pkg); }

bool Rotation::IsTurnOf(const PromoGameOb& game) const {
    const std::string next = Settings::GetText(nextKey);
    // A mark of fewer than five characters counts as no mark, and that includes the empty text
    // written by ForgetNext.
    return CharacterCount(next) < kShortestPkg || next == game.pkg;
}

void Rotation::MarkNext(const PromoGameOb& game) const { Settings::SetText(nextKey, game.pkg); }

void Rotation::ForgetNext() const { Settings::SetText(nextKey, ""); }

void Rotation::ForgetClicks() const { Settings::SetText(clicksKey, ""); }

void Rotation::RecordClick(const PromoGameOb& game) const {
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    // Entries are appended, so a repeated click adds another: ";a.b,1000" becomes
    // ";a.b,1000;a.b,2000". checkOvertimePromoClick splits this form and compares the times with
    // the same clock.
    Settings::SetText(clicksKey, Concat(Settings::GetText(clicksKey), ";", game.pkg, ",", now));
    FIRhelper::logEvent(clickEvent);
    platform::Attribution::Get().RecordPromotionClick(game.appid, kCampaign, CampaignParams());
}

void RecordImpression(const PromoGameOb& game) {
    platform::Attribution::Get().RecordPromotionImpression(game.appid, kCampaign, CampaignParams());
}

void OpenPage(const PromoGameOb& game) {
    // A link of ten characters or fewer, or none, leads to the store page of the pkg.
    if (CharacterCount(game.link) >= kShortestLink) return GameHelper::gotoLink(game.link);
    GameHelper::gotoStore(game.pkg);
}

}  // namespace promo

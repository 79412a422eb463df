/*
 * Checks how promoted games get from the remote configuration to the button, the lists, the native
 * slots and the tile with its pictures. Tests publish a list of one-letter games through Publish,
 * then compare the names that the helper hands out as short strings, with "-" for no game.
 * Pictures come from a local web server, and time moves through the clock or through played
 * frames. Clicks and positions persist in the settings, so the order of the calls within a test
 * matters.
 */
#include "base/clock.h"
#include "base/json.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "game/ads/config/promo_records.h"
#include "game/services/downloads/image_loader.h"
#include "game/services/promotion/promo_game.h"
#include "game/services/promotion/promo_game_template.h"
#include "game/services/promotion/promo_list.h"
#include "picture_server.h"
#include "services_fixture.h"

namespace {

struct Promotion : ServicesTest {
    void SetUp() override { Launch(); }

    // A game for each letter. Those in upper case have a horizontal picture.
    void Publish(int version, std::string_view letters, std::string_view description = "") {
        Json games = Json::Array();
        for (const char letter : letters) {
            // The letter in the icon's query gives every game its own address, and so its own
            // cache name, while the server looks at the path alone and answers with the same
            // reef.png. The address ends in ".png" so that the cache name keeps that extension.
            Json& game = games.Add(Json::Object{{"name", ToText(letter)},
                                                {"pkg", Concat("game.", letter)},
                                                {"appid", ""},
                                                {"icon", server.Url(Concat("reef.png?", letter, ".png"))},
                                                {"link", ""},
                                                {"des", description}});
            if (std::isupper(letter)) game.Set("ad_h", server.Url("reef_h.png"));
        }
        // Dump escapes the description, so a text with quotation marks still arrives as valid
        // JSON.
        Fetch("cf_game_promo_android", Json(Json::Object{{"ver", version}, {"games", games}}).Dump());
    }

    static std::string Name(const FIRhelper::PromoChoice& game) { return game ? game->name : "-"; }
    static std::string List(int count) {
        std::string names;
        for (const auto& game : FIRhelper::getListGamePromo(count)) names += game->name;
        return names;
    }
    static FIRhelper& Helper() { return *FIRhelper::Instance; }

    PromoGame& Tile(const std::string& icons) {
        Object& canvas = Object::CreateRoot("Canvas");
        ui::MakeCanvas(canvas, {.order = 1000});
        PromoGame& tile = *Instantiate(PromoGame::kTemplate, {.parent = canvas}).Get<PromoGame>();
        auto game = std::make_shared<PromoGameOb>(PromoGameOb{.pkg = "game.tile"});
        // The text may hold several addresses separated by commas, which the tile then shows in
        // turn.
        game->setImg(icons);
        tile.intitGame(game);
        tile.show();
        return tile;
    }

    // Being a member, the server runs before SetUp launches the game and outlives TearDown.
    PictureServer server;
};

TEST_F(Promotion, ThePackagedGamesHaveTheirPictures) {
    const Json remote = Json::Parse(*Resources::Text("desktop/remote-config.json"));
    // Without its host, a packaged address is the path of a packaged resource, so the sizes are
    // checked with no web access.
    const auto sizeOf = [](const std::string& url) {
        return Texture::Decode(Resources::Bytes(ReplaceAll(url, "http://village.localhost/", "")).value())->Size();
    };
    for (const PromoGameOb& game : promo::ReadGames(remote["cf_game_promo_android"])) {
        for (const std::string& icon : game.listImgs) EXPECT_EQ(sizeOf(icon), Int2(100, 100));
        EXPECT_EQ(sizeOf(game.imgH), Int2(556, 256));
        EXPECT_EQ(sizeOf(game.imgV), Int2(256, 292));
    }
}

TEST_F(Promotion, TheListChangesWithANewGameOrVersion) {
    Publish(1, "ab", "a \"quoted\" text");
    EXPECT_EQ(Helper().getGamePromo()->des, "a \"quoted\" text");
    // The version is the same and b is already known, so the stored "ab" stays, though the new
    // list is shorter. In the next one c is new, which is enough to replace the list under an
    // unchanged version.
    Publish(1, "b");
    EXPECT_EQ(List(9), "ab");
    Publish(1, "cb");
    EXPECT_EQ(List(9), "cb");

    // The entry has a name and nothing else. The whole list is refused despite its new version,
    // and "cb" remains.
    Fetch("cf_game_promo_android", R"({"ver":5,"games":[{"name":"no more"}]})");
    EXPECT_EQ(List(9), "cb");

    // An empty list under a new version is valid and takes all games away, so the getters must
    // cope with having none.
    Publish(2, "");
    EXPECT_EQ(List(9), "");
    EXPECT_EQ(Name(Helper().getGamePromo()) + Name(Helper().getGame4Native(1)) + Name(Helper().getGameHasIcon()),
              "---");
}

TEST_F(Promotion, TheButtonTakesTurnsAndSkipsClickedGamesForADay) {
    Publish(1, "abc");
    EXPECT_EQ(Name(Helper().getGamePromo()), "a");
    // The click opens the store page and takes a out of the turns: the button goes on to b, and
    // stepping alternates between c and b.
    Helper().onClickPromoGame(Helper().getGamePromo());
    EXPECT_EQ(Calls("backend.event(click_promo,"), 1);
    EXPECT_EQ(Calls("market://details?id=game.a"), 1);
    EXPECT_EQ(Name(Helper().getGamePromo()), "b");
    EXPECT_EQ(Name(Helper().nextGamePromo()), "c");
    EXPECT_EQ(Name(Helper().nextGamePromo()), "b");
    EXPECT_EQ(Name(Helper().getGameHasIcon()), "b");

    Clock::Advance(TimeSpan::FromHours(2));
    // The first click takes b and the second takes c, since getGamePromo already gives the next
    // game by then.
    Helper().onClickPromoGame(Helper().getGamePromo());
    Helper().onClickPromoGame(Helper().getGamePromo());
    EXPECT_EQ(Name(Helper().getGamePromo()), "-");
    // Now a was clicked 25 hours ago, b and c 23 hours ago, so a alone comes back.
    Clock::Advance(TimeSpan::FromHours(23));
    FIRhelper::checkOvertimePromoClick();
    EXPECT_EQ(Name(Helper().getGamePromo()), "a");
}

TEST_F(Promotion, AListGoesOnWhereTheLastEndedAndFillsUpWithClickedGames) {
    Publish(1, "abcde");
    // Positions count from 0, so 4 is e. The first list takes e, wraps round to a, passes over the
    // clicked b and takes c. The second begins with e again, and d comes only as the fourth.
    Settings::SetInt("mem_idx_promo_ed", 4);
    Settings::SetText("mem_game_promo_click", ";game.b,0;game.d.longer,0");
    EXPECT_EQ(List(3), "eac");
    EXPECT_EQ(List(4), "eacd");
}

TEST_F(Promotion, NativeSlotsRotateAfterTheirFirstSecondsAndStartOver) {
    Publish(1, "AbC");
    EXPECT_EQ(Name(Helper().getGame4Native(0)), "-");
    EXPECT_EQ(Name(Helper().getGame4Native(1)), "A");
    EXPECT_EQ(Name(Helper().getGame4Native(1)), "A");
    Helper().onclickNativePromo(Helper().getGame4Native(1));
    // Eleven seconds end the first turn of A. The next is C, because b has no horizontal picture
    // for a native slot.
    Clock::Advance(TimeSpan::FromSeconds(11));
    EXPECT_EQ(Name(Helper().getGame4Native(1)), "C");

    Helper().onclickNativePromo(Helper().getGame4Native(1));
    EXPECT_EQ(Calls("backend.event(click_promont"), 2);
    // With A and C both clicked no game would be left for the slots, so the record of clicks is
    // emptied and the round can start over.
    EXPECT_EQ(Settings::GetText("mem_game_ntpromo_click"), "");
}

TEST_F(Promotion, MoreGamesAreStoredAndFetchedForANewIdOnly) {
    const auto publish = [this](int id, const char* name) {
        const Json game = Json::Object{{"name", name},  {"icon", server.Url("reef.png")},          {"gameId", "g"},
                                       {"isStatic", 1}, {"playAbleAds", server.Url("reef_v.png")}, {"linkStore", "l"}};
        Fetch("cf_more_game_android", Json(Json::Object{{"id", id}, {"games", Json::Array{game}}}).Dump());
    };
    publish(1, "first");
    publish(1, "second");
    SDKManager& manager = *SDKManager::Instance;
    // Emptying the list in memory makes loadMoreGame read the stored one, which still holds
    // "first" because the second list came under the same id.
    manager.listMoreGame.clear();
    manager.loadMoreGame();
    ASSERT_EQ(manager.listMoreGame.size(), 1u);
    EXPECT_EQ(manager.listMoreGame[0]->gameName, "first");
    EXPECT_TRUE(ImageLoader::IsCached(server.Url("reef.png")) && ImageLoader::IsCached(server.Url("reef_v.png")));
}

TEST_F(Promotion, ATileCyclesAndRestsOnItsLastPicture) {
    // The pictures are 100, 556 and 256 wide, so the width tells which one is showing.
    PromoGame& tile = Tile(Concat(server.Url("reef.png,"), server.Url("reef_h.png,"), server.Url("reef_v.png")));
    const auto width = [&] { return tile.uiImg->GetSprite()->Size().x; };
    ASSERT_TRUE(PlayUntil([&] { return width() == 556; }, 1));
    Play(0.4);
    EXPECT_EQ(width(), 256);
    // Counted from the sight of the second picture, the third is there at 0.4 seconds and still at
    // 4.0, and the first is back at 4.3. The last picture thus rests far longer than the second.
    Play(3.6);
    EXPECT_EQ(width(), 256);
    Play(0.3);
    EXPECT_EQ(width(), 100);

    // Hiding and showing the tile again must not count as another impression.
    tile.object.SetActive(false);
    tile.object.SetActive(true);
    EXPECT_EQ(Calls("promotion_impression"), 1);
}

TEST_F(Promotion, ATileWithoutItsPictureKeepsThePlaceholderAndStillOpensTheGame) {
    // The server answers junk.png with plain text and a success status, so it is the decoding that
    // fails, not the download.
    PromoGame& tile = Tile(server.Url("junk.png"));
    Play(0.5);
    EXPECT_EQ(tile.uiImg->GetSprite(), tile.spDefault);
    Run("tap @PromoGame");
    EXPECT_EQ(Calls("market://details?id=game.tile"), 1);
}

TEST_F(Promotion, APictureForAnEarlierGameIsDropped) {
    PromoGame& tile = Tile(server.Url("reef.png"));
    // The tile gets a game without pictures while the first game's picture is still on its way.
    // When that one arrives it must not replace the placeholder.
    tile.intitGame(std::make_shared<PromoGameOb>());
    Play(0.5);
    EXPECT_EQ(tile.uiImg->GetSprite(), tile.spDefault);
}

}  // namespace

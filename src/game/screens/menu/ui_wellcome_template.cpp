#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "game/ads/native/native_slot_template.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/widgets/banner_clearance.h"
#include "game/screens/widgets/item_display.h"
#include "game/services/promotion/promo_game_template.h"
#include "game/startup/pages/page_template.h"
#include "game/startup/session/scenery.h"

namespace {

constexpr float kMusicVolume = 0.7f;

// The side buttons' columns stand this far in from the edges. The promotion tile above the offers is the widest thing
// on a side; the cards keep at least a gutter clear of it.
constexpr float kSideInset = 32;
constexpr float kWidestSide = 88;
constexpr float kGutter = 48;
constexpr float kSideRoom = kSideInset + kWidestSide + kGutter;

// Shrinks the row of game cards, about its bottom middle, on screens too narrow for it and the side buttons, such as
// 4:3 ones; on wider screens it keeps its designed size.
class FitsBetweenSides : public ui::ElementComponent {
    void AfterFrame() override {
        const ui::Element* screen = ui::Element::Find(*object.Parent());
        if (!screen || element.Width() <= 0) return;
        const float fit = std::clamp((screen->Width() - 2 * kSideRoom) / element.Width(), 0.5f, 1.0f);
        if (std::exchange(fit_, fit) != fit) object.SetLocalScale(fit);
    }

    float fit_ = 1;
};

struct GameCard {
    GameType type;
    const char* invitation;
    const char* picture;  // it stands out over the card's top
    const char* face;
    Vec2 size;
};

constexpr Vec2 kMainCard{352, 340}, kSideCard{256, 296};
// From left to right.
constexpr GameCard kCards[] = {
    {GameType::Ridgeleap, "Run!", "sprites/menu/runner", "sprites/menu/card_runner", kSideCard},
    {GameType::Mortarvale, "Build!", "sprites/scenery/village", "sprites/menu/card_builder", kMainCard},
    {GameType::Brawlix, "Brawl!", "sprites/menu/brawler", "sprites/menu/card_brawler", kSideCard},
    {GameType::Quillfen, "Play!", "gamepad", "sprites/menu/card_runner", kSideCard},
};

Ref<ui::ButtonWidget> AddGameCard(ui::Parent row, const GameCard& card) {
    const bool isMain = card.type == GameType::Mortarvale;
    const std::string title(NameOf(card.type));
    auto face = ui::Panel(row, title, {card.face}).Size(card.size.x, card.size.y);
    const float plate = isMain ? 140 : 124;

    ui::Icon(face, "Rays", "rays", card.size.x * 0.9f).Pin(ui::Center, 0, plate * 0.3f).Tint(kWhite.WithAlpha(0.5f));
    ui::Icon(face, "Picture", card.picture).Fill({-16, plate - 24, -16, -44});
    ui::Label(face, "Title", theme::Title.Sized(isMain ? 42 : 34), title).Along(ui::Bottom, 48, {8, plate - 46, 8, 0});
    auto go = ui::Button(face, "Go",
                         {.text = card.invitation, .icon = "play", .look = isMain ? theme::Confirm : theme::Reward});
    go.At(ui::Bottom, 0, 26).Size(card.size.x - 72, isMain ? 64 : 52);
    // The whole card is the button.
    go->RemoveNow();
    return face.GetObject().Add<ui::ButtonWidget>();
}

void AddSideButtons(UIWellcome& menu) {
    auto left = ui::Column(menu, {.gap = 24}).Named("Rewards").At(ui::BottomLeft, kSideInset, 40);
    menu.dailyGiftBtn = ui::IconButton(left, "DailyGift", {.icon = "gift", .text = "Daily"});
    menu.achievementBtn = ui::IconButton(left, "Quests", {.icon = "trophy", .text = "Quests"});
    menu.spinBtn = ui::IconButton(left, "Spin", {.icon = "sprites/menu/wheel", .text = "Spin"});
    menu.visitBtn = ui::IconButton(left, "Visit", {.icon = "globe", .text = "Visit"});

    auto right = ui::Column(menu, {.gap = 24}).Named("Offers").At(ui::BottomRight, kSideInset, 40);
    menu.firstIapBtn = ui::IconButton(right, "FirstOffer", {.icon = "money_bag", .look = theme::Special});
    menu.timeFirstInapp = menu.firstIapBtn->label;
    menu.vipWeekBtn = ui::IconButton(right, "Vip", {.icon = "crown", .text = "VIP", .look = theme::Special});
    menu.removeAdsBtn = ui::IconButton(right, "RemoveAds", {.icon = "sprites/menu/no_ads", .text = "No ads"});
}

void BuildMenu(Object& root) {
    auto& menu = AddScreen<UIWellcome>(root, Cache::Fixed);
    menu.audioSource = root.Add<AudioSource>("Music/menu");
    menu.audioSource->loop = true;
    menu.audioSource->volume = kMusicVolume;

    Landscape(root);
    // Low enough that the roof stays clear of the banner at the top.
    ui::Icon(root, "Glow", "glow").Pin({0.5f, 0.74f}).Size(720).Tint(theme::Cream.WithAlpha(0.55f));
    Logo(root, 448).Pin({0.5f, 0.712f});

    auto games = ui::Row(root, {.gap = 28, .align = ui::Bottom}).Named("Games").At(ui::Bottom, 0, 32);
    games->object.Add<FitsBetweenSides>();
    for (const GameCard& card : kCards) menu.modeBtns[static_cast<int>(card.type)] = AddGameCard(games, card);
    menu.modeBtns[static_cast<int>(GameType::Quillfen)]->object.SetActive(false);
    menu.otherGame = ui::Box(root, "OtherGame").At(ui::Right, 120).Size(160).Hidden();

    // Dialogs, such as the wide calendar, move off the purse.
    auto top = ClearOfBanner(root, /*sideRoom=*/336, {.underBanner = 128, .besideBanner = 128});
    menu.settingBtn = ui::IconButton(top, "Settings", {.icon = "gear"}).At(ui::TopLeft, 24, 16);
    auto purse = ui::Column(top, {.gap = 0}).Named("Purse").At(ui::TopLeft, 116, 8);
    BalanceCounter(purse, RES_type::GOLD);
    BalanceCounter(purse, RES_type::CRYSTAL);
    AddSideButtons(menu);
    OtherGamesRow(top).At(ui::TopLeft, 20, 156);
    // Over the offers, in line with their outer edge.
    OtherGameButton(root).At(ui::BottomRight, kSideInset, 328);
    menu.nativeWrapper = NativeAdSlot(top, E_PlacementNative::nt_main).At(ui::TopRight, 24, 16);
    menu.nativeWrapper->stillShowWhenRmAd = false;  // bought away with the other ads
}

const ScreenRegistration<UIWellcome> kMenu("Screen/UIWellcome", BuildMenu);

}  // namespace

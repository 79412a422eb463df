#include "game/brawler/screens/screens_template.h"

#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui.h"
#include "game/brawler/constant.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/hud/leaderboard_brawlix.h"
#include "game/brawler/screens/hud/name_labels.h"
#include "game/brawler/screens/hud/parent_bot_direct.h"
#include "game/brawler/screens/hud/text_kill.h"
#include "game/brawler/screens/main_screen_ctrl.h"
#include "game/brawler/screens/menu.h"
#include "game/brawler/screens/popups/match_popups_template.h"
#include "game/brawler/screens/shop/popup_shop_template.h"
#include "game/creatures/player/game_joystick.h"

namespace brawlix {
namespace {

constexpr int kRankRows = 5;
const ui::TextStyle kHudText = theme::Outlined.Sized(24);
const ui::TextStyle kHudSmall = theme::SmallOutlined.Sized(20);

Ref<Sprite> HudSprite(std::string_view name) { return theme::GetSprite(fmt::format("brawler/hud/{}", name)); }

// ---- The menu

TopBar& AddTopBar(Object& canvas) {
    Object& bar = ui::Box(canvas, "TopBar").Fill();
    auto& top = bar.Add<TopBar>();
    auto back = ui::IconButton(bar, "btnSetting", {.icon = "home", .text = "Back", .look = theme::Danger});
    back.At(ui::TopLeft, 14, 12);
    back->silent = true;  // each of the brawler's own buttons plays its click in its handler
    back->clicked.Add(&top, &TopBar::onClickBtnBack);
    auto coins = ui::Counter(bar, "Coins", {.icon = "coin", .text = "0"}).At(ui::TopRight, 18, 18);
    top.txtCoin = coins->label;
    return top;
}

LayoutMain& AddLayoutMain(Object& canvas) {
    Object& menu = ui::Box(canvas, "LayoutMain").Fill();
    auto& layout = menu.Add<LayoutMain>();
    layout.txtLevel = ui::Label(menu, "txtLevel", theme::Huge.Sized(58), "Level 1").Pin(ui::Top, 0, -70);
    auto play = ui::Button(menu, "btnPlay", {.text = "Play", .icon = "play", .look = theme::Confirm});
    play.Pin(ui::Bottom, 0, 150).Size(260, 84);
    play->label->SetFontSize(38);
    play->silent = true;
    play->clicked.Add(&layout, &LayoutMain::onClickPlayGame);
    auto shop = ui::IconButton(menu, "btnShopItem", {.icon = "shop", .text = "Shop", .look = theme::Reward});
    shop.At(ui::BottomRight, 24, 96).Size(96, 98);
    shop->silent = true;
    shop->clicked.Add(&layout, &LayoutMain::onClickShopItem);
    return layout;
}

PopupSelectJob& AddPopupSelectJob(Object& canvas) {
    Object& popup = ui::Box(canvas, "PopupSelectJob").Fill();
    auto& job = popup.Add<PopupSelectJob>();
    // A solid card, so that the fighter behind it does not show through the weapon's picture.
    auto card = ui::Column(ui::On(ui::Panel(popup, "Card", theme::Card).Pin(ui::Center, 0, 20).Size(360, 300)),
                           {.gap = 10, .padding = 20});
    ui::Label(card, "Caption", theme::Body, "Your weapon");
    job.iconWeapon = ui::Icon(card, "iconWeapon", {}, 150);
    // Show puts the player's weapon in; until then one of the same atlas, so that the atlas is decoded with the mode's
    // pictures rather than as the first match begins.
    job.iconWeapon->SetSprite(Resources::Load<Sprite>("brawler/items/sword"));
    job.txtTypeJob = ui::Label(card, "txtTypeJob", theme::Huge.Sized(48).Colored(theme::Brick), "CAPTAIN");
    popup.SetActive(false);
    return job;
}

// ---- The HUD

RankPlayer& AddRankRow(ui::Parent parent, std::string name, int rank) {
    auto row = ui::Box(parent, std::move(name)).Size(236, 32);
    auto& rankRow = row->object.Add<RankPlayer>();
    rankRow.bgRank = ui::Picture(row, "bgRank", "brawler/hud/row_alive").Fill();
    rankRow.txtRank = ui::Label(row, "txtRank", kHudSmall, std::to_string(rank)).At(ui::Left, 10, 0);
    rankRow.txtName = ui::Label(row, "txtName", kHudSmall.Aligned(ui::Left), "").At(ui::Left, 34, 0).Width(150);
    rankRow.txtName->SetReadsTags(false);
    rankRow.txtScore = ui::Label(row, "txtScore", kHudSmall, "0").At(ui::Right, 10, 0);
    return rankRow;
}

LeaderboardBrawlix& AddLeaderboard(Object& hud) {
    auto column = ui::Column(hud, {.gap = 4}).Named("LeaderboarGame").At(ui::TopLeft, 14, 104);
    auto& board = column->object.Add<LeaderboardBrawlix>();
    for (int rank = 1; rank <= kRankRows; ++rank) {
        board.ArrayRankPlayers.push_back(AddRankRow(column, fmt::format("Rank{}", rank), rank));
    }
    ui::Space(column, 6);
    board.RankPlayerMain = AddRankRow(column, "RankPlayerMain", 1);
    board.spriteTop1 = HudSprite("row_top1");
    board.spriteAlive = HudSprite("row_alive");
    board.spriteDead = HudSprite("row_dead");
    board.ArrayRankPlayers.front()->setBgRank(board.spriteTop1);
    board.RankPlayerMain->setBgRank(HudSprite("row_main"));
    return board;
}

TextKill& AddBanner(Object& hud, std::string name, float height) {
    auto banner = ui::Box(hud, std::move(name)).Pin(ui::Center, 0, height).Size(420, 90);
    auto& text = banner->object.Add<TextKill>();
    text.txtKill = ui::Icon(banner, "txtKill", "brawler/hud/banner_great", 90).Fill();
    text.spriteGreat = HudSprite("banner_great");
    text.spriteGood = HudSprite("banner_good");
    text.spritePerfect = HudSprite("banner_perfect");
    text.spriteDoubleKill = HudSprite("banner_double_kill");
    text.spriteMultiKill = HudSprite("banner_multi_kill");
    text.spriteUtraKill = HudSprite("banner_ultra_kill");
    text.spriteItemSpeed = HudSprite("banner_item_speed");
    text.spriteItemShield = HudSprite("banner_item_shield");
    banner->object.SetActive(false);
    return text;
}

void BuildArrow(Object& root) {
    ui::Root(root).Size(48);
    auto& arrow = root.Add<IconDirectBot>();
    arrow.iconDirectBot = ui::Icon(root, "iconDirectBot", "brawler/hud/arrow_bot", 44);
    arrow.iconDirectRune = ui::Icon(root, "iconDirectRune", "brawler/hud/rune_speed", 48);
    arrow.spriteSpeed = HudSprite("rune_speed");
    arrow.spriteShield = HudSprite("rune_shield");
}

const Template kArrow("BrawlerArrow", BuildArrow);

// The bar across the top: this level on its left, the next on its right, and what is left of the match on it.
void AddProgress(LayoutPlay& layout, Object& hud) {
    auto strip = ui::Box(hud, "Progress").Pin(ui::Top, 0, -40).Size(380, 56);
    layout.progressPlayer = ui::Bar(strip, "progressPlayer", {.value = 0, .color = theme::Gold, .overWorld = true})
                                .Pin(ui::Center, 0, 0)
                                .Size(280, 30);
    layout.textPlayerLeft = ui::Label(strip, "textPlayerLeft", kHudSmall, "").Pin(ui::Center, 0, -34);
    const auto level = [&](std::string name, float x, Color color) {
        auto badge = ui::Icon(strip, std::move(name), "circle", 54).Pin(ui::Center, x, 0).Tint(color);
        return std::pair{badge, ui::Label(badge, "Number", kHudText, "1").Fill()};
    };
    auto [current, currentText] = level("bgTxtCurrLv", -168, theme::Green);
    auto [next, nextText] = level("bgTxtNextLv", 168, theme::Brick);
    layout.bgTxtCurrLv = current->object;
    layout.bgTxtNextLv = next->object;
    layout.textCurrLv = currentText;
    layout.textNextLv = nextText;
}

void AddRuneTimers(LayoutPlay& layout, Object& hud) {
    auto column = ui::Column(hud, {.gap = 8}).Named("RuneTimers").At(ui::Right, 20, 40);
    const auto timer = [&](std::string name, std::string_view picture, Color color) {
        auto box = ui::Box(column, std::move(name)).Size(64, 84);
        ui::Icon(box, "Icon", picture, 64).At(ui::Top, 0, 0);
        auto bar =
            ui::Bar(box, "Bar", {.value = 1, .color = color, .overWorld = true}).At(ui::Bottom, 0, 0).Size(64, 14);
        box->object.SetActive(false);
        return std::pair<Ref<Object>, Ref<ui::BarWidget>>{box->object, bar};
    };
    std::tie(layout.bgItemSpeed, layout.progressItemSpeed) =
        timer("bgItemSpeed", "brawler/hud/timer_speed", theme::Gold);
    std::tie(layout.bgItemShield, layout.progressItemShield) =
        timer("bgItemShield", "brawler/hud/timer_shield", theme::Blue);
}

LayoutPlay& AddLayoutPlay(Object& canvas, BrawlerScreens& parts) {
    Object& hud = ui::Box(canvas, "LayoutPlay").Fill();
    auto& layout = hud.Add<LayoutPlay>();
    // The left half moves the fighter, and leaves the right half free for taps on the boards. At rest the stick is
    // faint, so that a fighter who walks under it still shows.
    parts.joystick = Joystick(hud, "Joystick", {.rest = {150, 130}, .size = 150, .alphaAtRest = 0.45f})
                         .At(ui::BottomLeft)
                         .Size(440, 400);
    auto parentArrows = ui::Box(hud, "ParentBotDirect").Pin(ui::Center, 0, 0).Size(0);
    layout.ParentBotDirect = parentArrows->object.Add<ParentBotDirect>();
    layout.ParentBotDirect->templateBotDirect = kArrow;

    AddProgress(layout, hud);
    layout.LeaderboarGame = AddLeaderboard(hud);
    AddRuneTimers(layout, hud);
    // Clear of the fighter in the middle: knock-outs above it, runes below it.
    layout.textKill = AddBanner(hud, "textKill", 140);
    layout.textItem = AddBanner(hud, "textItem", -118);
    // Hung from the bar along the top, so that it stays between the bar and the fighter's head on every shape of
    // screen.
    layout.txtStartIn = ui::Label(hud, "txtStartIn", theme::Huge.Sized(72), "3").Pin(ui::Top, 0, -131);
    layout.txtStartIn->object.SetActive(false);

    auto attack = ui::Button(hud, "btnAttack", {.look = theme::Bare}).Pin(ui::BottomRight, -120, 120).Size(140);
    ui::Icon(attack, "Face", "brawler/hud/attack", 140).Fill();
    attack->silent = true;
    attack->clicked.Add(&layout, &LayoutPlay::onTouchBtnAttack);
    layout.btnAttack = attack->object;
    // Beside the top bar's way home: stops the match, with the sound switches.
    auto pause = ui::IconButton(hud, "btnPause", {.icon = "pause", .text = "Pause", .look = theme::Neutral});
    pause.At(ui::TopLeft, 102, 12);
    pause->silent = true;
    pause->clicked.Add(&layout, &LayoutPlay::onClickBtnPause);
    layout.btnPause = pause;
    // The first level's lesson, above the two controls that it names.
    auto lesson = ui::Box(hud, "PanelTut").Fill();
    ui::Label(lesson, "Move", theme::Outlined.Sized(30), "Drag to run").Pin(ui::BottomLeft, 150, 236);
    ui::Label(lesson, "Hit", theme::Outlined.Sized(30), "Tap to hit").Pin(ui::BottomRight, -120, 222);
    layout.panelTut = lesson->object;
    lesson->object.SetActive(false);
    // Where the ad banner lies over the bottom of the screen, on a narrow screen too, where the canvas shrinks.
    ui::Box(hud, "AdBannerRoom").At(ui::Bottom, 0, 0).Size(540, 86);
    hud.SetActive(false);
    return layout;
}

}  // namespace

BrawlerScreens AddScreens(Object& root) {
    BrawlerScreens parts;
    Object& canvas = root.AddChild("Canvas");
    ui::MakeCanvas(canvas, {.order = 5, .size = {Constant::SIZE_WIDTH_UI, Constant::SIZE_HEIGHT_UI}});
    auto& screens = canvas.Add<MainScreenCtrl>();
    screens.LayoutPlay = AddLayoutPlay(canvas, parts);
    screens.LayoutMain = AddLayoutMain(canvas);
    screens.PopupSelectJob = AddPopupSelectJob(canvas);
    screens.TopBar = AddTopBar(canvas);
    auto& names = screens.LayoutPlay->object.Add<NameLabels>();
    for (std::string_view piece :
         {"Progress", "LeaderboarGame", "RuneTimers", "btnAttack", "btnPause", "Joystick/Base", "Joystick/Knob",
          "AdBannerRoom", "txtStartIn", "textKill", "textItem", "PanelTut/Move", "PanelTut/Hit"}) {
        names.avoid.push_back(ui::Element::Of(*screens.LayoutPlay->object.FindChild(piece)));
    }
    for (std::string_view piece : {"btnSetting", "Coins"}) {
        names.avoid.push_back(ui::Element::Of(*screens.TopBar->object.FindDescendant(piece)));
    }
    screens.LayoutPlay->ParentBotDirect->avoid = names.avoid;
    parts.topPieces.push_back(ui::Element::Of(*screens.LayoutPlay->object.FindChild("Progress")));
    for (std::string_view piece : {"txtLevel", "btnPlay", "btnShopItem"}) {
        parts.menuPieces.push_back(ui::Element::Of(*screens.LayoutMain->object.FindChild(piece)));
    }
    for (std::string_view piece : {"btnSetting", "Coins"}) {
        parts.menuPieces.push_back(ui::Element::Of(*screens.TopBar->object.FindDescendant(piece)));
    }
    // Clear of the controls, under the top bar on the right: room for an audio ad's icon in its corner, or its banner.
    // The fight's and the menu's views keep the fighters from under it.
    screens.adAudio = ui::Box(canvas, "adAudio").At(ui::TopRight, 20, 104).Size(200, 166);
    parts.menuPieces.push_back(screens.adAudio);
    // Over everything else, and outside the HUD.
    const MatchPopups popups = AddMatchPopups(canvas);
    parts.popupLose = popups.popupLose;
    parts.popupWin = popups.popupWin;
    screens.PopupGiftEndgame = popups.popupGift;
    screens.LayoutMain->popupShop = AddPopupShop(canvas, root);
    return parts;
}

}  // namespace brawlix

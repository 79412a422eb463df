#include "desktop/views/sheet.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace desktop {
namespace {

// The sky of the loading screen, which the covering page gives way to.
constexpr Color kPageTop = Color::Hex(0x3F9DEC);
constexpr Color kPageBottom = Color::Hex(0xE4F6FF);

struct SheetOptions {
    std::string name;
    std::string title;
    float height;
    std::string refusal;  // without one, the sheet has a single button
    std::string consent;
    bool holdsGame = true;
    bool answersBack = true;  // the back key answers as the refusal, or as the single button
    // A page of the phone's own that fills the screen, so that what the game opens beneath it stays unseen until
    // it is answered.
    bool coversGame = false;
};

void AddAnswer(ui::Parent row, Sheet& sheet, const std::string& text, bool accepts) {
    ui::Button(row, text, {.text = text, .look = accepts ? theme::Confirm : theme::Plain})
        .OnClick(sheet, [&sheet, accepts] { sheet.Close(accepts); });
}

Sheet& OpenSheet(const SheetOptions& options, const std::function<void(Object& column)>& fill) {
    Object& overlay = CreateOverlay(options.name, Depth::Modal, [&](Object& root) {
        auto& sheet = root.Add<Sheet>();
        if (options.holdsGame) sheet.HoldGame();
        if (options.answersBack) sheet.backAnswer = options.refusal.empty();
        if (options.coversGame) ui::Wash(root, "Page", kPageTop, kPageBottom);
        auto dialog = ui::Dialog(
            root,
            {.title = options.title, .size = {640, options.height}, .closable = false, .shaded = !options.coversGame});
        auto column = ui::Column(dialog.body, {.gap = 20});
        fill(column);
        auto answers = ui::Row(column, {.gap = 24});
        if (!options.refusal.empty()) AddAnswer(answers, sheet, options.refusal, false);
        AddAnswer(answers, sheet, options.consent, true);
    });
    return *overlay.Get<Sheet>();
}

// A tile with a picture on its left. Returns the room beside that.
ui::Built<ui::Element> AddTile(Object& column, std::string_view icon, float rightMargin = 24) {
    auto tile = ui::Panel(column, "Tile").Stretch().Height(136);
    ui::Icon(tile, "Icon", icon, 88).At(ui::Left, 24);
    return ui::Box(tile, "Texts").Fill({136, 16, rightMargin, 16});
}

void AddTwoLines(ui::Parent room, const std::string& first, const ui::TextStyle& firstStyle,
                 const std::string& second) {
    ui::Label(room, "Title", firstStyle.Aligned(ui::Left), first).Fill(0, {{0, 0.4f}, {1, 0.6f}})->SetReadsTags(false);
    ui::Label(room, "Detail", theme::Hint.Aligned(ui::TopLeft), second).Fill(0, {{0, 0}, {1, 0.4f}});
}

}  // namespace

void Sheet::AfterFrame() {
    if (backAnswer && Input::UnshieldedKeyReleased(Key::Escape)) Close(*backAnswer);
}

Sheet& Sheet::ForPurchase(const Offer& offer) {
    return OpenSheet({"StoreSheet", "Test store", 400, "Cancel", "Buy"}, [&](Object& column) {
        auto room = AddTile(column, "shop", 168);
        AddTwoLines(room, offer.title, theme::Heading, offer.terms);
        ui::Label(room->object.Parent(), "Price", theme::Title.Colored(theme::Gold).Sized(40), offer.price)
            .Along(ui::Right, 144, 16);
        ui::Label(column, "Notice", theme::Body, "Test purchase. No money is charged.");
    });
}

Sheet& Sheet::ForConsent() {
    // The question is asked once and must be answered by a choice, so the back key leaves it open. It is asked as the
    // game starts, and the game goes on beneath it: the first gift may open there, and is seen once this is answered.
    return OpenSheet({"ConsentForm", "Your privacy", 472, "Decline", "Accept", false, false, true}, [](Object& column) {
        ui::Icon(column, "Icon", "padlock", 88);
        ui::Label(column, "Question", theme::Heading.Sized(30), "May ads be chosen to suit you?");
        ui::Label(column, "Notice", theme::Body.Colored(theme::FadedInk),
                  "You will only see test ads. Whatever you answer, nothing about you leaves this computer.");
    });
}

Sheet& Sheet::ForStorePage(const Listing& listing) {
    return OpenSheet({"StorePage", "Test store", 400, "", "OK"}, [&](Object& column) {
        // A package's name is long and plain, a game's own name short.
        const bool known = !listing.blurb.empty();
        AddTwoLines(AddTile(column, "gamepad"), listing.title, known ? theme::Heading : theme::Body,
                    known ? listing.blurb : "Store page");
        ui::Label(column, "Notice", theme::Body, "On a phone, the app store would open here.");
    });
}

}  // namespace desktop

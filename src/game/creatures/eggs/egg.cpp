#include "game/creatures/eggs/egg.h"

#include "base/clock.h"
#include "base/date_time.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "engine/ui/text/world_text.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/eggs/ui_hatching_animal.h"
#include "game/screens/sounds.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/language/mutil_language.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/pref.h"
#include "game/world/block_world.h"
#include "game/world/blocks/template_manager.h"
#include "game/world/editing/stock_note.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/item.h"

namespace {

constexpr TimeSpan kBrooding{TimeSpan::kTicksPerDay};
// What the stored time becomes while the egg hatches: "hatched 12".
constexpr std::string_view kHatchedMark = "hatched ";

// Holding A hatches every egg at once, a tester's trick. A also walks left, which must not hatch anything, so the
// letter counts only with Ctrl held.
constexpr Key kHatchKey = Key::A;
const Input::Trick kHatchTrick(kHatchKey);

UIHatchingAnimal& ShowPopup() {
    const Ref<UIHatchingAnimal> open = PopupManager::FindOpen<UIHatchingAnimal>();
    return open ? *open : PopupManager::ShowPopup<UIHatchingAnimal>();
}

}  // namespace

void Egg::AtStart() {
    Item::AtStart();
    position = VantrelEnvironment::GetVoxelPosition(*itemChunk, itemVoxelIndex);
    EggId = itemChunk->voxels[itemVoxelIndex].type().DefId;
    if (BlockWorld::IsVisiting()) {
        text->object.SetActive(false);
    } else if (Pref::HasKey(StoredKey())) {
        const std::string stored = Pref::GetString(StoredKey());
        if (stored.starts_with(kHatchedMark))
            hatchedInto_ = TryParseInt(std::string_view(stored).substr(kHatchedMark.size()));
        // What cannot be read was long ago.
        startDay_ = TryParseDate(stored).value_or(DateTime());
    } else {
        SetStartDay(Clock::Now());
    }
}

void Egg::EachFrame() {
    if (BlockWorld::IsVisiting()) return;
    // The game ended while it hatched, after its animal was kept.
    if (hatchedInto_ && ActorManager::Instance && ActorManager::Instance->Owns(*hatchedInto_)) {
        Pref::DeleteKey(StoredKey());
        object.SetActive(false);
        return RemoveFromWorld();
    }
    // A start ahead of the clock, as after the clock was turned back, begins the brooding again from now.
    if (startDay_ > Clock::Now()) SetStartDay(Clock::Now());
    text->SetText(Countdown());
    if (Remaining() <= TimeSpan() || Input::KeyHeld(kHatchKey)) OnHatching();
}

std::string Egg::StoredKey() const {
    return fmt::format("{}egg_open_time_{}_{}_{}", BlockWorld::WorldNameDefault(), position.x, position.y, position.z);
}

TimeSpan Egg::Remaining() const { return kBrooding - (Clock::Now() - startDay_); }

std::string Egg::Countdown() const {
    const TimeSpan left = std::max(Remaining(), TimeSpan());
    return ToClockText(left);
}

void Egg::SetStartDay(DateTime day) {
    startDay_ = day;
    Pref::SetString(StoredKey(), ToText(day));
    if (const int seconds = RoundToInt(Remaining().TotalSeconds()); seconds > 0) notiEgg(seconds);
}

void Egg::notiEgg(int timewhenSecond) const {
    const std::string name = TemplateManager::GetName(std::to_string(EggId));
    GameHelper::pushNotify(timewhenSecond, name,
                           MutilLanguage::getStringWithKey("egg_noti_msg", StateCapText::None, FormatText::F_String,
                                                           name, name + " egg hatched. Get Now!!!"));
}

void Egg::DownTime(int hour) {
    if (object.IsActiveSelf()) SetStartDay(startDay_.AddHours(-hour));
}

void Egg::OnHatching() {
    if (BlockWorld::IsVisiting() || !object.IsActiveSelf()) return;
    // The mark is on the disk before the animal is, and leaves it once the egg's block has gone.
    Pref::SetString(StoredKey(), Concat(kHatchedMark, ActorManager::NextSerial()));
    Settings::Commit();
    object.SetActive(false);
    const Ref<Object> animal = BlockWorld::Instance->HatchingAnimal(EggId, position);
    ShowPopup().SetupData(*this, animal, /*isGoto=*/true);
    RemoveFromWorld();
    Pref::DeleteKey(StoredKey());
}

void Egg::PickItem() {
    if (!object.IsActiveSelf()) return;
    stock_note::Note(*::Item::FromString(fmt::format("Egg-{}", EggId)), 1, {itemChunk->CellAt(itemVoxelIndex)});
    object.SetActive(false);
    RemoveFromWorld();
    AddItem();
    stock_note::Forget();
}

void Egg::AddItem() const {
    const std::shared_ptr<::Item> stock = ::Item::FromString(fmt::format("Egg-{}", EggId));
    stock->SetCount(stock->Count() + 1);
}

bool Egg::OnClickItem() {
    if (BlockWorld::IsVisiting()) return false;
    Sounds::PlayOneShot("ui_click");  // the popup opens as a button's would
    ShowPopup().SetupData(*this, nullptr, /*isGoto=*/false);
    return true;
}

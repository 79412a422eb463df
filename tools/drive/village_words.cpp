// Words for the player's money and buildings.

#include "base/text.h"
#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/scene/object.h"
#include "game/creatures/camera/person_camera.h"
#include "game/startup/settings/game_res.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/quests/quest_manager.h"
#include "game/village/rewards/ui_reward.h"
#include "game/village/rewards/wheel/prize_wheel.h"
#include "game/village/rewards/wheel/ui_spin_pre.h"

namespace drive {
namespace {

RES_type ReadCurrency(Words& words) {
    if (words.Accept("gold")) return RES_type::GOLD;
    if (words.Accept("gems")) return RES_type::CRYSTAL;
    if (words.Accept("tickets")) return RES_type::SPIN_TICKET;
    words.Reject("gold, gems or tickets");
}

void Own(Session&, Words& words) {
    const RES_type currency = ReadCurrency(words);
    // Only the difference is added, so the result is N whatever was there: with 150 gold, `own
    // gold 100` adds -50.
    GameRes::AddRes(currency, words.Integer() - GameRes::getRes(currency));
}

void AdvanceDailyQuest(Session&, Words& words) {
    const std::string type = words.Word();
    QuestManager& store = *QuestManager::Instance;
    for (const DailyQuestData& quest : store.dailyQuestData) {
        // The number is read only once a quest of this type is found, and the first such quest
        // ends the search.
        if (NameOf(quest.questType) == type) return store.AddDailyQuestProgress(quest.questType, words.Integer());
    }
    throw std::invalid_argument("there is no daily quest " + type);
}

// Taps the hint over the next block of the newest site of this building, as a player does, until it is finished.
// The player turns to the hint first.
void Raise(Session& session, Words& words) {
    const std::string key = words.Word();
    const int left = words.AtEnd() ? 0 : words.Integer();
    // Checked here and not left to Session::Run, which would notice surplus words only after all
    // the building and tapping.
    words.ExpectEnd();
    const Ref<BuildingManager> buildings = BuildingManager::Instance;
    BuildingPtr site;
    for (const BuildingPtr& building : buildings ? buildings->Buildings() : std::vector<BuildingPtr>()) {
        // There is no break, so the last unfinished match in the list wins.
        if (building->Name == key && !building->Finish()) site = building;
    }
    // Also the outcome without a building manager, for which the loop above walks an empty list.
    if (!site) Fail("there is no site of {}", key);
    // A block where the player stands waits for the jump that makes room for it.
    constexpr int kTries = 5;
    constexpr double kLookSeconds = 0.1;
    // Counts futile taps in a row, not rounds, so a large building may take any number of taps.
    // With LEFT at 3 it stops when 3 blocks remain, and a site that has no more than that is not
    // touched.
    for (int tries = 0; site->RestBlocks > left;) {
        const int rest = site->RestBlocks;
        // Turns in one go, and the short play after it lets frames pass with the new view before
        // the hint is looked for on screen.
        PersonCamera::Instance->LookAt(buildings->Hint->Position(), /*isSmooth=*/false);
        session.Play(kLookSeconds);
        // Goes through Run and not straight to the pointer, so the tap has the checks of a
        // scripted one and fails if the hint cannot be reached.
        session.Run("tap @BuildingHint");
        if (site->RestBlocks != rest) {
            tries = 0;
        } else if (++tries < kTries) {
            // Follows the first four futile taps, to give the player time to get out of the way;
            // the fifth fails.
            session.Play(0.5);
        } else {
            Fail("taps on the hint build nothing, with {} blocks to go", rest);
        }
    }
}

Check BalanceIs(Session&, Words& words) {
    const RES_type currency = ReadCurrency(words);
    // The wanted amount is fixed as the condition is made, but the balance is read at each look.
    return [currency, wanted = words.Integer()] {
        return Finding{GameRes::getRes(currency) == wanted, Concat("it is ", GameRes::getRes(currency))};
    };
}

Check BuildingsAre(Session&, Words& words) {
    const std::string key = words.Word();
    return [key, wanted = words.Integer()] {
        // Without a manager the count is 0, so `buildings KEY 0` also holds where there is no
        // village.
        const int count = BuildingManager::Instance ? BuildingManager::Instance->GetCount(key) : 0;
        return Finding{count == wanted, Concat("there are ", count)};
    };
}

// The wheel's pointer stands on top, so the slot under it is the one drawn highest.
int SlotUnderPointer(const Object& wheel) {
    const auto heightOf = [&](int slot) { return wheel.Children().at(slot)->Position().y; };
    int highest = 0;
    // Only a strictly higher slot replaces the current one, so of two at the same height the lower
    // number stays. The number is the child's index, and PrizeOf is asked with the same one.
    for (int slot = 1; slot < PrizeWheel::kSlots; ++slot) highest = heightOf(slot) > heightOf(highest) ? slot : highest;
    return highest;
}

Check PaysTheWheelsPointer(Session&, Words& words) {
    if (!words.Accept("under") || !words.Accept("pointer")) words.Reject("under pointer");
    return [] {
        // Both the wheel and the reward window have to exist, and the window has to be showing,
        // before anything is read from them.
        if (!UISpinPre::Instance || !UIReward::Instance || !UIReward::Instance->object.IsActive()) {
            return Finding{false, "no prize is shown"};
        }
        const int slot = SlotUnderPointer(UISpinPre::Instance->SpinMc->object);
        const ItemInfo shown = UISpinPre::Instance->PrizeOf(slot);
        const std::vector<ItemInfo>& paid = UIReward::Instance->curGiftData;
        // Exactly one gift may be paid, equal in type, amount and name. The size is tested first,
        // which keeps paid[0] from being read on an empty list.
        const bool holds = paid.size() == 1 && paid[0].itemType == shown.itemType &&
                           paid[0].itemAmount == shown.itemAmount && paid[0].itemName == shown.itemName;
        // The message is put together whether or not the condition holds, so it guards against an
        // empty list on its own.
        return Finding{holds, Concat("slot ", slot, " holds ", shown.itemAmount, " ", shown.itemName, ", and ",
                                     paid.size(), " prizes are paid, the first ", paid.empty() ? 0 : paid[0].itemAmount,
                                     " ", paid.empty() ? "" : paid[0].itemName)};
    };
}

const Vocabulary<Command> kCommands = {
    {"own gold|gems N", Own}, {"daily TYPE N", AdvanceDailyQuest}, {"raise KEY [LEFT]", Raise}};
const Vocabulary<Condition> kConditions = {{"balance gold|gems|tickets N", BalanceIs},
                                           {"buildings KEY N", BuildingsAre},
                                           {"prize under pointer", PaysTheWheelsPointer}};

}  // namespace
}  // namespace drive

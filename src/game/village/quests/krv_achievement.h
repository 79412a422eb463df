// The city quest chain: one list of tasks that leads the player through the game. Only the current task makes progress.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/screens/item_info.h"
#include "game/startup/settings/stored_setting.h"

class KRVAchievement : public Component {
public:
    enum class Type {
        BuildWorkShop,
        Run100m,
        BuildWell,
        BuyHouse,
        UseBlock,
        RecoverBlock,
        BuildFarm,
        UseAnimal,
        Drive500m,
        DecoHouse,
        Teleport,
        BuildSmallHouse,
        BuyGun,
        AttackPlayer,
        AttackAnimal,
        ShakeHand,
        OwnMount,
        OwnHouse,
        AttackPlonko,
        BuyRider,
        RidingAnimal300m,
        InteractPlayer,
        BuildModernHouse,
    };

    struct Data {
        Type id{};
        std::string des;
        int require = 0;
        std::vector<ItemInfo> giftData;

        // It belongs to the kind of task, may pass `require`, and is never reset.
        int progress() const;
        void SetProgress(int value) const;
        bool IsDone() const { return progress() >= require; }
    };

    // The main scene holds one instance of this template.
    static constexpr std::string_view kTemplate = "Village/KRVAchievement";
    // The place of the current task.
    static constexpr StoredInt index{"krv_achi_index"};

    static inline Ref<KRVAchievement> Instance;

    // Set by the template. BuyGun, OwnMount and OwnHouse must stand at the places that are their values.
    std::vector<Data> data;

    // Null once the chain is done.
    const Data* currentQuest() const;

    void AddProgress(Type type);
    // Takes the name as it is shown, with its blanks.
    void AddBuilding(std::string_view buildingName);
    // Moves on to the next task, and credits what the player already owns. The caller hands out the gift.
    void ClaimGift();

    // The building that a kind of task waits for; empty for the other kinds.
    static std::string_view AwaitedBuilding(Type type);

private:
    void AtCreation() override { Instance = this; }
};

// The name under which it is stored.
std::string NameOf(KRVAchievement::Type type);

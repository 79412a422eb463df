// The one place where lists of rewards are granted and announced: by quests, gifts, the wheel and the shop.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/screens/item_info.h"
#include "game/village/catalogue/equipment_data.h"
#include "game/village/catalogue/mounts_data.h"

class ItemManager : public Component {
public:
    static inline Ref<ItemManager> Instance;

    const EquipmentData& equipmentData = EquipmentData::Packaged();
    const MountsData& mountData = MountsData::Packaged();

    // These give what they have granted. A SKIN is named by its outfit's id, and throws for an unknown one. Whatever
    // is neither that nor money is named as Item::FromString reads it.
    ItemInfo AddItem(Ref<Sprite> icon, RES_type type, const std::string& itemName, int count);
    std::vector<ItemInfo> AddItem(bool isX2, const std::vector<ItemInfo>& data);

    // Grants at once, and shows it over whatever is open. `isShowX2` offers the same again for an ad.
    void ShowReward(const std::vector<ItemInfo>& reward, bool isX2, bool isShowX2, Action hideCompleted = {});
    void ShowReward(const ItemInfo& reward, bool isX2, bool isShowX2, Action hideCompleted = {});
    // The same popup for what has been granted already, as a purchase grants its goods itself.
    void ShowGranted(std::vector<ItemInfo> granted, Action hideCompleted = {});

    static Ref<Sprite> GetIcon(RES_type type);

private:
    void AtCreation() override { Instance = this; }
    void UnlockOutfit(int id) const;
};

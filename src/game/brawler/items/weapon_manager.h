// The catalogue's weapons. A weapon gives its fighter a job; none is ever selected, as each match draws the player's
// among those that they own.
#pragma once

#include "game/brawler/items/item_lists.h"
#include "game/brawler/type_job.h"
#include "game/startup/util/singletons.h"

class AudioClip;

namespace brawlix {

// On a weapon's model: how it sounds and how it is carried.
class WeaponInform : public Component {
public:
    Ref<AudioClip> soundWeapon;
    Vec3 PosInBack, RotInBack, RotInHand;
};

class WeaponItem : public BaseItemChild {
public:
    // Set by the template.
    bool IsUseDefault = false;  // owned from the start, and never sold
    Template templateWeapon;
    Type_Job typeWeapon = Type_Job::None;

    // From its model's WeaponInform.
    Ref<AudioClip> soundEffAttack;
    Vec3 posInBack, rotInBack, rotInHand;

    WeaponItem() : BaseItemChild(T_WEAPON) {}

    std::string getKey() const override;
    bool isItemSelected() const override { return checkUnlock(); }
    void setSelectedItem() override {}
    // The player's next match is fought with it.
    void unlockItem() override;

    Object& getFreeWeapon(std::string_view layer) { return TakeModel(templateWeapon, layer); }
    void freeWeapon(Object& model) { ParkModel(model); }
    // A fighter carries two.
    int getTotalFreeItem() const override { return BaseItemChild::getTotalFreeItem() / 2; }

private:
    void AtStart() override;

    void Init();
};

class WeaponManager : public SingletonBehaviour<WeaponManager> {
public:
    // Set by the template.
    ItemList<WeaponItem> arrWeaponCaptain, arrWeaponSwordman, arrWeaponAssasin;
    ItemList<WeaponItem> arrWeaponClawer, arrWeaponGunner, arrWeaponHunter;

    ItemList<WeaponItem> listAllWeaponGame;
    ItemList<WeaponItem> listWeaponsForBot;

    static std::string getKeyWeapon(int idx, Type_Job type);
    static void setKeyNewWeaponUnlock(std::string_view key);
    static std::string getKeyNewWeaponUnlock();

    // The cheapest first.
    const ItemList<WeaponItem>& getArrayWeaponInShop() const { return listWeaponInShop; }
    Ref<WeaponItem> GetWeaponItemFromBase(const BaseItemChild& item) const { return FindItem(listWeaponInShop, item); }
    Ref<WeaponItem> getRandItemLock() const { return DrawLocked(listWeaponInShop); }

    // For the player: a weapon that has just been unlocked, whatever its job; or else one that they own, of this job
    // or, for None, of any. Empty when there is none.
    Ref<WeaponItem> getRandomWeaponUnlock(Type_Job type);
    void setListWeaponForBot();
    Ref<WeaponItem> getRandomAllWeapon() { return DrawForBot(listWeaponsForBot, listAllWeaponGame); }

private:
    void AtCreation() override;

    void initListWeapon(const ItemList<WeaponItem>& weapons);

    ItemList<WeaponItem> listWeaponInShop;
};

}  // namespace brawlix

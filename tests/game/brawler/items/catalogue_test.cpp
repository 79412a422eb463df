/*
 * Builds the whole catalogue of weapons, skins, hats and pets afresh for each test and checks it
 * through the managers' singletons. The first tests pin the stock, its prices and its keys; the
 * next follow an item from locked to unlocked to selected, a state kept in Settings and
 * PrefsBrawlix. The later ones cover the pools, where a model is handed out, freed and handed out
 * again, and the draw lists that bots pick from. Counts such as 14 weapons or 8 skins mirror the
 * catalogue, so adding a ware means changing them here too.
 */
#include <set>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/storage/settings.h"
#include "game/brawler/fighter/dead_body_ctrl.h"
#include "game/brawler/fighter/pet_controller.h"
#include "game/brawler/items/base_item_manager.h"
#include "game/brawler/items/catalogue_template.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/pet_manager.h"
#include "game/brawler/items/skin_die_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/items/weapon_manager.h"
#include "game/brawler/prefs_brawlix.h"
#include "support/game_test.h"

namespace brawlix {
namespace {

class CatalogueTest : public GameTest {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws below repeat from run to run.
        Random::Seed(7);
        Template("Catalogue", AddCatalogue).Instantiate();
        Step();
    }

    static WeaponManager& Weapons() { return *WeaponManager::Instance(); }
    static SkinTextureManager& Skins() { return *SkinTextureManager::Instance(); }
    static HatManager& Hats() { return *HatManager::Instance(); }

    // Unlocks the stock of the other three kinds, which leaves `kept` as the one kind that a gift
    // can still come from. Unlocking a hat or a skin also selects it, so the selection changes as
    // a side effect.
    static void UnlockAllBut(TYPE_ITEM kept) {
        const auto unlock = [&](const auto& items, TYPE_ITEM kind) {
            if (kind == kept) return;
            for (const auto& item : items) item->unlockItem();
        };
        unlock(Weapons().getArrayWeaponInShop(), T_WEAPON);
        unlock(Skins().getArraySkins(), T_SKIN);
        unlock(Hats().getArrayHats(), T_HAT);
        unlock(PetManager::Instance()->getArrayPets(), T_PET);
    }
};

TEST_F(CatalogueTest, AFreshInstallOwnsTheDefaultWeaponsAndTheFirstSkinOnly) {
    std::set<Type_Job> jobsWithDefault;
    int bombers = 0;
    for (const Ref<WeaponItem>& weapon : Weapons().listAllWeaponGame) {
        EXPECT_EQ(weapon->checkUnlock(), weapon->IsUseDefault) << weapon->getKey();
        if (weapon->IsUseDefault) jobsWithDefault.insert(weapon->typeWeapon);
        // Adds 0 or 1: just the Bomberman weapons that are not defaults are counted.
        bombers += weapon->typeWeapon == Type_Job::Bomberman && !weapon->IsUseDefault;
    }
    EXPECT_EQ(Weapons().listAllWeaponGame.size(), 14u);
    // Six different jobs own a default. Bomberman is not among them, and its single weapon starts
    // locked, which is why a draw for that job can come back empty.
    EXPECT_EQ(jobsWithDefault.size(), 6u);
    EXPECT_FALSE(jobsWithDefault.contains(Type_Job::Bomberman));
    EXPECT_EQ(bombers, 1);

    ASSERT_EQ(Skins().ArrSkins.size(), 8u);
    EXPECT_EQ(Skins().ArrSkins[0]->typeSkin, TYPE_SKIN::COMMON);
    for (const Ref<SkinPlayer>& skin : Skins().ArrSkins) EXPECT_EQ(skin->checkUnlock(), skin->idxItem == 0);
    EXPECT_EQ(Skins().getMainSkinTexture(), Skins().ArrSkins[0]->textureSkin);
    EXPECT_EQ(Hats().ArrHats.size(), 8u);
    // With no hat chosen the result is an empty reference, whereas skins fall back to the first
    // one.
    EXPECT_FALSE(Hats().GetHatSelected());
    EXPECT_EQ(PetManager::Instance()->ArrPets.size(), 4u);
    EXPECT_FALSE(PetManager::Instance()->GetPetSelected());
}

TEST_F(CatalogueTest, EveryWareHasAnIconAndAPriceThatAFewWinsPay) {
    // Held as references to the common base, so that one loop can check all four kinds.
    std::vector<Ref<BaseItemChild>> wares(Weapons().listAllWeaponGame.begin(), Weapons().listAllWeaponGame.end());
    wares.insert(wares.end(), Skins().ArrSkins.begin(), Skins().ArrSkins.end());
    wares.insert(wares.end(), Hats().ArrHats.begin(), Hats().ArrHats.end());
    const auto& pets = PetManager::Instance()->ArrPets;
    wares.insert(wares.end(), pets.begin(), pets.end());
    for (const Ref<BaseItemChild>& ware : wares) {
        EXPECT_TRUE(ware->GetIcon()) << ware->getKey();
        EXPECT_LE(ware->priceGold, 100) << ware->getKey();
        EXPECT_TRUE(ware->object.IsActive()) << ware->getKey();
    }
    const auto& shop = Weapons().getArrayWeaponInShop();
    EXPECT_EQ(shop.size(), 8u);
    // Cheapest first; equal prices may stand side by side in either order.
    EXPECT_TRUE(std::ranges::is_sorted(shop, {}, [](const auto& weapon) { return weapon->priceGold; }));
}

TEST_F(CatalogueTest, KeysNameTheKindTheJobWordAndThePlaceInTheArray) {
    // The key is part of the name under which an unlock is stored, so a changed key would lose
    // what a player already owns. Its job word is spelled apart from the array's name.
    EXPECT_EQ(Weapons().arrWeaponAssasin[1]->getKey(), "weapon_assassin_1");
    // The bomber's weapon sits in the gunners' array: the word comes from the weapon's own job,
    // the number from its place in that array.
    EXPECT_EQ(Weapons().arrWeaponGunner[2]->getKey(), "weapon_bomberman_2");
    EXPECT_EQ(Weapons().arrWeaponCaptain[0]->getKey(), "weapon_captain_0");
    EXPECT_EQ(Skins().ArrSkins[6]->getKey(), "skin_special_6");
    EXPECT_EQ(Hats().ArrHats[3]->getKey(), "hat_3");
    // Type_Job::None has an empty word, which leaves two underscores in a row.
    EXPECT_EQ(WeaponManager::getKeyWeapon(4, Type_Job::None), "weapon__4");
}

TEST_F(CatalogueTest, RewardedAdsCountTowardsAnUnlockThatAlsoSelects) {
    SkinPlayer& skin = *Skins().ArrSkins[5];
    ASSERT_EQ(skin.timesWatchAdsToUnlock, 3);
    // After one and two of the three ads the skin is still locked; the third call, below, unlocks
    // and selects it.
    for (int watched = 1; watched <= 2; ++watched) {
        skin.increaseTimeWatchAds();
        EXPECT_EQ(skin.GetCurrTimesWatchAds(), watched);
        EXPECT_FALSE(skin.checkUnlock());
    }
    skin.increaseTimeWatchAds();
    EXPECT_TRUE(skin.checkUnlock());
    EXPECT_EQ(Skins().getMainSkin().Get(), &skin);
    EXPECT_EQ(Settings::GetInt("StateUnLockItem_skin_special_5"), 1);

    // A locked hat cannot be selected; unlocking selects it.
    ItemHat& hat = *Hats().ArrHats[2];
    hat.setSelectedItem();
    EXPECT_FALSE(Hats().GetHatSelected());
    hat.unlockItem();
    EXPECT_EQ(PrefsBrawlix::CurrIdxHat(), 2);
}

TEST_F(CatalogueTest, TheSelectedSkinNeedsItsKindAsWellAsItsPlace) {
    // Place 5 holds a special skin, as its key skin_special_5 tells. With the stored kind set to
    // false the place alone does not match, and the main skin falls back to the first.
    PrefsBrawlix::SetCurrIdxSkin(5);
    PrefsBrawlix::SetCurrTypeSkin(false);
    EXPECT_FALSE(Skins().ArrSkins[5]->isItemSelected());
    EXPECT_EQ(Skins().getMainSkin(), Skins().ArrSkins[0]);

    // A stored place that no skin has shows the first.
    PrefsBrawlix::SetCurrIdxSkin(42);
    EXPECT_EQ(Skins().getMainSkinTexture(), Skins().ArrSkins[0]->textureSkin);
}

TEST_F(CatalogueTest, TheSecretGiftFillsByFifthsAndGivesAKindThatIsStillLocked) {
    std::vector<bool> full;
    // Steps of 20 give 20, 40, 60 and 80, each answering false; the fifth reaches 100, answers
    // true and puts the progress back to 0.
    for (int showing = 0; showing < 5; ++showing) full.push_back(BaseItemManager::IncreaseProgressGift(20));
    EXPECT_EQ(full, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(BaseItemManager::GetPercentProgressGift(), 0);
    // 90 + 20 overshoots to 110. The 10 left over is dropped, not carried into the next gift.
    PrefsBrawlix::SetCurrPercentProgressGift(90);
    EXPECT_TRUE(BaseItemManager::IncreaseProgressGift(20));
    EXPECT_EQ(BaseItemManager::GetPercentProgressGift(), 0);

    UnlockAllBut(T_HAT);
    // Ten draws, since a single one could hit a hat by luck even if kinds without a locked item
    // were still in the draw.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(BaseItemManager::getRandSecretGift()->TypeItem, T_HAT);
    for (const auto& hat : Hats().ArrHats) hat->unlockItem();
    // Once nothing is locked the gift is an empty reference, so a caller must test it before use.
    EXPECT_FALSE(BaseItemManager::getRandSecretGift());
    EXPECT_FALSE(BaseItemManager::checkHaveItemLock());
}

TEST_F(CatalogueTest, TheWeaponJustUnlockedFightsTheNextMatchWhateverTheJob) {
    WeaponItem& bomb = *Weapons().arrWeaponGunner[2];
    bomb.unlockItem();
    // The bomb is returned although a Captain's weapon was asked for. This holds for one draw: the
    // stored key is emptied by it, and the draws below keep to the job again.
    EXPECT_EQ(Weapons().getRandomWeaponUnlock(Type_Job::Captain).Get(), &bomb);
    EXPECT_EQ(PrefsBrawlix::KeyLastWeaponUnlock(), "");

    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(Weapons().getRandomWeaponUnlock(Type_Job::Captain)->typeWeapon, Type_Job::Captain);
    }
    // The bomber has no default weapon; owned now, it is drawn for its job.
    EXPECT_EQ(Weapons().getRandomWeaponUnlock(Type_Job::Bomberman).Get(), &bomb);
    // Writing 0 under the stored name locks the bomb again. Its job then has no owned weapon at
    // all, and the draw returns nothing.
    Settings::SetInt("StateUnLockItem_" + bomb.getKey(), 0);
    EXPECT_FALSE(Weapons().getRandomWeaponUnlock(Type_Job::Bomberman));
}

TEST_F(CatalogueTest, AHatModelComesBackToItsPoolOnceAndIsReused) {
    ItemHat& hat = *Hats().ArrHats[0];
    Object& first = hat.getFreeHat("Skin");
    EXPECT_EQ(first.GetInChildren<Renderer>()->object.GetLayer().Name(), "Skin");
    EXPECT_EQ(hat.getTotalFreeItem(), 0);
    // A scale that freeHat has to undo, or the next wearer would get a hat three times too large.
    first.SetLocalScale(3);
    hat.freeHat(first);
    // Freeing twice must count once. Listed twice, the same model could be handed to two wearers
    // at a time.
    hat.freeHat(first);
    EXPECT_EQ(hat.getTotalFreeItem(), 1);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(first.LocalScale(), Vec3(1));

    // An empty layer name leaves the layer as it was, so the reused model is still on "Skin".
    Object& again = hat.getFreeHat("");
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.IsActiveSelf());
    EXPECT_EQ(again.GetInChildren<Renderer>()->object.GetLayer().Name(), "Skin");
    EXPECT_EQ(hat.getTotalFreeItem(), 0);
}

TEST_F(CatalogueTest, BotsFavourWhatWaitsIdleAndAWeaponCountsHalfItsModels) {
    Weapons().setListWeaponForBot();
    EXPECT_EQ(Weapons().listWeaponsForBot.size(), 14u);
    std::set<WeaponItem*> drawn;
    // Each draw takes its entry off the list: 14 draws from 14 entries give 14 different weapons
    // and leave it empty. A draw from the empty list still yields a weapon.
    for (int draw = 0; draw < 14; ++draw) drawn.insert(Weapons().getRandomAllWeapon().Get());
    EXPECT_EQ(drawn.size(), 14u);
    EXPECT_TRUE(Weapons().listWeaponsForBot.empty());
    EXPECT_TRUE(Weapons().getRandomAllWeapon());

    WeaponItem& sword = *Weapons().arrWeaponSwordman[0];
    std::vector<Ref<Object>> models;
    // All five are taken before any is given back; freed one by one, the same model would be
    // reused and just one would end up idle.
    for (int model = 0; model < 5; ++model) models.push_back(sword.getFreeWeapon("Default"));
    for (const Ref<Object>& model : models) sword.freeWeapon(*model);
    // Five idle models count as 5 / 2 = 2, rounded down. In the bots' list the sword then stands 1
    // + 2 = 3 times, once for itself and once for each counted model.
    EXPECT_EQ(sword.getTotalFreeItem(), 2);
    Weapons().setListWeaponForBot();
    EXPECT_EQ(std::ranges::count(Weapons().listWeaponsForBot, Ref<WeaponItem>(sword)), 3);
}

TEST_F(CatalogueTest, ABotsPetComesFromTheIdlePetsOnlyOnceThereAreThree) {
    PetManager& pets = *PetManager::Instance();
    PetItem& ghost = *pets.ArrPets[3];
    const auto idleGhosts = [&](int count) {
        std::vector<Ref<PetController>> taken;
        // Taken together and then freed together, so that `count` different pets wait idle.
        for (int pet = 0; pet < count; ++pet) taken.push_back(ghost.getFreePet("Default"));
        for (const Ref<PetController>& pet : taken) ghost.freePet(*pet);
    };
    const auto drawn = [&] {
        std::set<PetItem*> kinds;
        // Forty draws make it very unlikely that a choice among several kinds shows only one of
        // them.
        for (int draw = 0; draw < 40; ++draw) kinds.insert(pets.getRandomPet().Get());
        return kinds;
    };
    idleGhosts(2);
    EXPECT_GT(drawn().size(), 1u) << "two idle pets are too few: any pet of the catalogue";
    idleGhosts(3);
    EXPECT_EQ(drawn(), std::set<PetItem*>{&ghost});
}

TEST_F(CatalogueTest, KnockedOutBodiesComeFromTheKillersPoolAndWearTheVictimsSkin) {
    SkinDieManager& bodies = *SkinDieManager::Instance();
    const Ref<Texture> victim = Skins().ArrSkins[3]->textureSkin;
    // Both bodies are out at once, so they must be two objects, and the pool's list keeps both.
    Object& first = bodies.getCharacterDie(Type_Job::Swordman, victim);
    Object& second = bodies.getCharacterDie(Type_Job::Swordman, victim);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(bodies.getSkin(Type_Job::Swordman).listObjDie.size(), 2u);
    EXPECT_EQ(first.GetInChildren<MeshRenderer>()->OwnMaterial().texture, victim);

    bodies.freeObj(first);
    EXPECT_FALSE(first.IsActiveSelf());
    // The freed body is used again before a new one is made.
    EXPECT_EQ(&bodies.getCharacterDie(Type_Job::Swordman, victim), &first);
    // No job, as of a bonus bot, is a Captain's blow.
    EXPECT_EQ(&bodies.getSkin(Type_Job::None), &bodies.getSkin(Type_Job::Captain));
    Object& bombed = bodies.getCharacterDie(Type_Job::Bomberman, victim);
    // Reaches the bodies of both jobs used here, including `first`, which was handed out again
    // above.
    bodies.freeAllObj();
    for (Object* model : {&first, &second, &bombed}) EXPECT_FALSE(model->IsActiveSelf());
    EXPECT_EQ(first.Parent().Get(), &bodies.object);
}

TEST_F(CatalogueTest, ASkinModelGoesOnItsLayerAndBackToItsSkin) {
    SkinPlayer& skin = *Skins().ArrSkins[2];
    SkinCharacterCtrl& model = skin.getFreeSkinCtrl("Skin");
    EXPECT_EQ(model.parentSkinPlayer.Get(), &skin);
    EXPECT_EQ(model.arrRenderSkin.at(0)->object.GetLayer().Name(), "Skin");
    model.setDefaultIdle(1.5f);
    EXPECT_EQ(model.animatorSkin->GetFloat("SpeedMultiplier"), 1.5f);

    // The body borrows the living model. Putting the body away does not end that loan by itself:
    // model.free() below returns the model to the skin it came from.
    DeadBodyCtrl& body = SkinDieManager::Instance()->getDeadBody(Type_Job::Clawer, model, false);
    EXPECT_TRUE(body.object.IsActiveSelf());
    EXPECT_EQ(body.currSkinCtrl.Get(), &model);
    SkinDieManager::Instance()->freeAllBody();
    EXPECT_FALSE(body.object.IsActiveSelf());

    model.free();
    EXPECT_FALSE(model.object.IsActiveSelf());
    EXPECT_EQ(&skin.getFreeSkinCtrl(""), &model);
}

// A record with as many idle models as it is told.
class CountedItem : public BaseItemChild {
public:
    explicit CountedItem(int idle) : BaseItemChild(T_HAT), idle(idle) {}
    std::string getKey() const override { return "counted"; }
    bool isItemSelected() const override { return false; }
    void setSelectedItem() override {}
    int getTotalFreeItem() const override { return idle; }

    int idle;
};

TEST_F(CatalogueTest, ADrawListOverItsCapKeepsOnlyTheIdleModels) {
    Object& root = Object::CreateRoot("Counted");
    ItemList<CountedItem> items;
    // 31 items with one idle model and 9 with none: 40 entries for the items plus 31 for the
    // models make 71. A cap of 70 is passed, so only the 31 remain; a cap of 71 is just met, and
    // the list stays whole.
    for (int item = 0; item < 40; ++item) items.push_back(root.Add<CountedItem>(item < 31 ? 1 : 0));
    EXPECT_EQ(MakeDrawList(items, 70).size(), 31u);
    EXPECT_EQ(MakeDrawList(items, 71).size(), 71u);
    ItemList<CountedItem> few(items.begin(), items.begin() + 3);
    // Under the cap, the items stand at the back in their order and the idle models at the front
    // in reverse, as if each item were added at both ends in turn.
    EXPECT_EQ(MakeDrawList(few, 70), (ItemList<CountedItem>{few[2], few[1], few[0], few[0], few[1], few[2]}));
}

}  // namespace
}  // namespace brawlix

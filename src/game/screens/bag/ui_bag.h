// The bag: tabs of everything that the player can hold. A tap puts an item into the selected slot of the hotbar, which
// stays in reach below.
#pragma once

#include <string>
#include <vector>

#include "engine/kits/recycling_list.h"
#include "game/screens/bag/bag_locks.h"
#include "game/startup/pages/popup_manager.h"

class ItemCountDisplay;

namespace UIExtensions {
class UIItemContainer;
}

class UIBag : public SingletonPopup<UIBag> {
public:
    // The tabs' numbers.
    enum BagItemType { All = -1, Base_1, Base_2, Base_3, Other, Plant, Animal, Egg, Char };

    struct BagItem {
        std::string tabName;
        std::vector<std::string> blockItem;  // in the text form of Item
    };

    // Set by the template.
    Template bagObject;  // of a UIBagItem
    Ref<ui::RecyclingList> scrollRect;
    std::vector<Ref<ui::TabWidget>> bagPage;
    std::vector<BagItem> allBlockList;

    // From assets/bag/tabs.csv.
    static std::vector<BagItem> PackagedTabs();

    int Current() const { return current_; }
    void SetCurrent(int tab);
    // The same, but it remembers how far the present tab is scrolled.
    void OnClickPage(int tab);
    // Sets how many ads a locked entry still needs.
    void changeStatusBlock(const std::string& entry, int count);

    void Hide() override;

private:
    void SetupUI() override;
    void OnShowFinish() override;
    void initBlockState();
    void OnFilterChanged(int tab);
    void ProvideData(Object& cell, int index) const;

    int current_ = All;
    std::vector<ui::RecyclingList::Place> places_;  // by tab
    BagLocks locks_;
};

// A cell of the bag.
class UIBagItem : public Component {
public:
    // Set by the template.
    Ref<UIExtensions::UIItemContainer> container;
    Ref<ui::ButtonWidget> selectBtn;
    Ref<ItemCountDisplay> count;
    Ref<ui::Text> textAds;
    Ref<Object> obLock;

    // `status` is the number of ads that it still needs.
    void SetData(const std::string& entry, int status);
    void OnClickBlock();

private:
    void AtCreation() override;
    // The lock and its count of ads, or the stock.
    void reInitItem();

    std::string typeBlock_;
    int statusBlock_ = 0;
};

#include "game/village/stock/backpack.h"

#include <limits>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/per_run.h"
#include "engine/storage/settings.h"
#include "game/creatures/items/item_kinds.h"
#include "game/creatures/items/ui_buy_item.h"
#include "game/screens/bag/block_offers.h"
#include "game/screens/sounds.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/startup/settings/pref.h"
#include "game/startup/util/sdk_util.h"
#include "game/village/quests/quest_events.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr int kFillCount = 300;
constexpr int kReducedFillCount = 150;
// Installs made by this version or an earlier one always get the full count.
constexpr int kLastGenerousVersion = 38;
constexpr int kSpecialDivisor = 30;
constexpr int kFirstSpecialBlock = 105, kLastSpecialBlock = 182;

constexpr int kSlices = 6;
constexpr int kSliceLength = BlockDef::NumFillBlocks / kSlices;

constexpr size_t kFileLength = BlockDef::NumOfBlocks * Backpack::CountByteBlock;

size_t CountAt(int id) { return static_cast<size_t>(id) * Backpack::CountByteBlock; }
size_t FillTimeAt(int id) { return CountAt(id) + sizeof(int16_t); }

// The block and the count that a paid fill sets: "550 15".
constexpr const char* kOwedFillKey = "BlockFillOwed";

std::filesystem::path StockFile() {
    return std::filesystem::path(VantrelEnvironment::GetPathDataSave()) / "BlockData.dat";
}

int BaseFillCount() {
    const bool isRecentInstall = Pref::GetInt("mem_ver_app_ins", SdkUtil::kAppVersion) > kLastGenerousVersion;
    return isRecentInstall && PlayerPrefsUtil::IsClaim150Block() ? kReducedFillCount : kFillCount;
}

// Furniture and the like, which is bought piece by piece.
bool IsForSale(int id) {
    const Ref<VoxelDefinition> definition = BlockDef::GetDefinition(id);
    return id >= BlockDef::NumFillBlocks && definition && definition->sceneTemplate;
}

template <class Kind>
bool Is(const Item& item) {
    return dynamic_cast<const Kind*>(&item) != nullptr;
}

// A tap in the world opens it as a button would, with a click; from the bag, the bag's button has clicked already.
template <class Popup, class Kind>
void Offer(const Item& item) {
    if (!PopupManager::HasPopup()) Sounds::PlayOneShot("ui_click");
    PopupManager::ShowPopup<Popup>({}, {}, /*overlay=*/true).SetItem(std::make_shared<Kind>(item.Info));
}

void ReportUse(const Item& item) {
    if (Is<BlockItem>(item)) {
        ReportQuestEvent(QuestEvent::BlockUsed);
    } else if (Is<AnimalItem>(item)) {
        ReportQuestEvent(QuestEvent::AnimalUsed);
    }
}

}  // namespace

// Read at the first use in each run of the game, whose data folder it belongs to.
Backpack& Backpack::Instance() { return PerRun<Backpack>::Get(); }

Backpack::Backpack() : fillCount_(BaseFillCount()) {
    NoItem.Add(Owner::Forever(), OnNoItem);
    Load();
    FillOwed();
}

void Backpack::Load() {
    if (FileExists(StockFile()) && ReadStock()) return;

    blockData_.assign(kFileLength, 0);
    const int64_t now = Clock::UnixSeconds();
    for (int id = 0; id < BlockDef::NumOfBlocks; ++id) {
        SetBlockCount(id, GetDefBlockCount(id));
        SetBlockFillTime(id, now);
    }
    // At once, since the next run may first ask for the stock in the menu, where there is no table to count by.
    Save();
}

bool Backpack::ReadStock() {
    blockData_ = ReadFileBytes(StockFile());
    if (blockData_.size() < kFileLength) {
        // The record cut in two is dropped with the rest.
        const size_t whole = blockData_.size() / static_cast<size_t>(CountByteBlock);
        Log::Warning(Concat(StockFile().string(), " is cut short at ", blockData_.size(), " of ", kFileLength,
                            " bytes, so the stock of blocks ", whole, " and above is lost"));
        blockData_.resize(CountAt(static_cast<int>(whole)));
    }
    // What a short file lacks reads as none left and long overdue, so the next sweep restores it.
    blockData_.resize(kFileLength);

    // A count is read back with its sign, and no stock ever holds fewer than none.
    int damaged = 0;
    while (damaged < BlockDef::NumOfBlocks && GetBlockCount(damaged) >= 0) ++damaged;
    if (damaged == BlockDef::NumOfBlocks) return true;

    const std::optional<std::filesystem::path> aside = SetAside(StockFile());
    Log::Warning(Concat(StockFile().string(), " is damaged: block ", damaged, " has a count of ",
                        GetBlockCount(damaged), ". The stock starts anew",
                        aside ? Concat(", and the damaged file is set aside as ", aside->string()) : ""));
    return false;
}

void Backpack::Save() const { ReplaceFile(StockFile(), blockData_); }

int Backpack::GetBlockCount(int id) const { return LoadNumber<int16_t>(blockData_, CountAt(id), ByteOrder::Big); }

void Backpack::SetBlockCount(int id, int count) {
    StoreNumber<int16_t>(blockData_, CountAt(id), count, ByteOrder::Big);
    BlockCountChanged.Raise(id, count);
}

int64_t Backpack::GetBlockFillTime(int id) const {
    const int64_t lastFill = LoadNumber<int64_t>(blockData_, FillTimeAt(id), ByteOrder::Big);
    // A time that no clock reaches stays out of reach, rather than overflowing.
    return lastFill > std::numeric_limits<int64_t>::max() - FillSecond ? lastFill : lastFill + FillSecond;
}

void Backpack::SetBlockFillTime(int id, int64_t seconds) {
    StoreNumber<int64_t>(blockData_, FillTimeAt(id), seconds, ByteOrder::Big);
}

bool Backpack::IsSpecialBlock(int id) {
    return (id >= kFirstSpecialBlock && id <= kLastSpecialBlock) ||
           (id >= block_id::kFire && id <= block_id::kBounce) || id == block_id::kTeleport;
}

int Backpack::GetDefBlockCount(int id) const {
    if (id < 0 || id >= BlockDef::NumOfBlocks) {
        const std::out_of_range error("no such block");
        Log::Error(Concat("------", id, "----", error.what()));
        throw error;
    }
    if (IsForSale(id)) return 0;
    return IsSpecialBlock(id) ? fillCount_ / kSpecialDivisor : fillCount_;
}

void Backpack::FillBlock() {
    const int64_t now = Clock::UnixSeconds();
    const bool isLastSlice = countCheckFillBlock_ == kSlices - 1;
    const int first = countCheckFillBlock_ * kSliceLength;
    const int end = isLastSlice ? BlockDef::NumFillBlocks : first + kSliceLength;
    for (int id = first; id < end; ++id) {
        // A count above the default is brought down to it as well.
        if (GetBlockCount(id) == GetDefBlockCount(id) || GetBlockFillTime(id) > now) continue;
        SetBlockFillTime(id, now);
        SetBlockCount(id, GetDefBlockCount(id));
        isDataChange_ = true;
    }
    countCheckFillBlock_ = (countCheckFillBlock_ + 1) % kSlices;
    if (isLastSlice && std::exchange(isDataChange_, false)) Save();
}

void Backpack::Fill(int id, int amount) {
    SetBlockCount(id, amount == kDefaultAmount ? GetDefBlockCount(id) : amount);
    Save();
}

void Backpack::FillPaidFor(int id, int amount) {
    const int count = amount == kDefaultAmount ? GetDefBlockCount(id) : amount;
    Pref::SetString(kOwedFillKey, Concat(id, " ", count));
    Settings::Commit();
    Fill(id, count);
    Pref::DeleteKey(kOwedFillKey);
}

void Backpack::FillOwed() {
    if (!Pref::HasKey(kOwedFillKey)) return;
    const std::string owed = Pref::GetString(kOwedFillKey);
    Pref::DeleteKey(kOwedFillKey);
    const std::vector<std::string> words = Split(owed, ' ');
    const std::optional<int> id = words.size() == 2 ? TryParseInt(words[0]) : std::nullopt;
    const std::optional<int> count = words.size() == 2 ? TryParseInt(words[1]) : std::nullopt;
    if (!id || !count || *id < 0 || *id >= BlockDef::NumOfBlocks || *count < 0) {
        return Log::Warning("The blocks paid for as the game ended are not understood: " + owed);
    }
    Log::Info(Concat("Setting the stock of block ", *id, " to the ", *count, " paid for as the game ended"));
    Fill(*id, *count);
}

int Backpack::CountOf(const Item& item) const {
    return Is<BlockItem>(item) ? GetBlockCount(item.Info.MetaInfo) : Pref::GetInt(item.Info.MetaInfoStr);
}

bool Backpack::UseItem(const Item& item, int use) {
    const int left = CountOf(item) - use;
    if (left < 0) {
        NoItem.Raise(item);
        return false;
    }
    SetItemCount(item, left);
    ReportUse(item);
    return true;
}

void Backpack::SetItemCount(const Item& item, int count) {
    if (Is<BlockItem>(item)) {
        SetBlockCount(item.Info.MetaInfo, count);
        Save();
    } else {
        Pref::SetInt(item.Info.MetaInfoStr, count);
        ItemCountChanged.Raise(item, count);
    }
}

int Backpack::CheckItem(const Item* item) {
    if (!item || !(Is<BlockItem>(*item) || Is<AnimalItem>(*item) || Is<PlantItem>(*item))) return 0;
    const int count = CountOf(*item);
    if (count == 0) NoItem.Raise(*item);
    return count;
}

void Backpack::OnNoItem(const Item& item) {
    if (Is<AnimalItem>(item)) return Offer<UIBuyAnimal, AnimalItem>(item);
    if (Is<EggItem>(item)) return Offer<UIBuyEgg, EggItem>(item);
    if (Is<PlantItem>(item)) return Offer<UIBuyPlant, PlantItem>(item);
    if (!Is<BlockItem>(item)) return;
    if (IsForSale(item.Info.MetaInfo)) return Offer<UIBuyBlock, BlockItem>(item);
    Offer<UIRefillBlock, BlockItem>(item);
}

/*
 * Reads quest tables and turns their reward texts into lists of ItemInfo. PackagedGifts picks the
 * rows of a series, ParseRewards splits each text at the plus signs, and ParseReward reads each
 * piece as an amount and a word. A piece that fits no known kind throws.
 */
#include "game/village/rewards/reward_tables.h"

#include "base/table.h"
#include "base/text.h"
#include "engine/scene/packaged_table.h"
#include "game/village/catalogue/equipment_data.h"

namespace {

ItemInfo OutfitPiece(const std::string& id) {
    for (const Equipment& piece : EquipmentData::Packaged().allEquipments) {
        // The id stays text in the result, as ItemManager parses it again to unlock the piece.
        if (piece.id == ParseInt(id)) return {piece.icon(), RES_type::SKIN, 1, id};
    }
    throw FormatError("Not an outfit piece: " + id);
}

ItemInfo ParseReward(std::string_view text) {
    // Trim drops the spaces round a plus sign, so that 500 gold + 3 gems gives two pieces of two
    // words each.
    const std::vector<std::string> words = Split(Trim(text), ' ');
    if (words.size() == 2) {
        const int amount = ParseInt(words[0]);
        const std::string& what = words[1];
        if (what == "gold") return {RES_type::GOLD, amount};
        if (what == "gems") return {RES_type::CRYSTAL, amount};
        if (what == "tickets") return {RES_type::SPIN_TICKET, amount};
        // The amount must still be written before an outfit, but the result's count is 1 whatever
        // it says.
        if (what.starts_with("Outfit-")) return OutfitPiece(Split(what, '-')[1]);
        if (what.starts_with("Animal-")) return {RES_type::ANIMAL, amount, what};
        if (what.starts_with("Egg-")) return {RES_type::EGG, amount, what};
    }
    throw FormatError(Concat("Not a reward: ", text));
}

}  // namespace

std::vector<TableRow> QuestTable(std::string_view name) { return PackagedTable(Concat("quests/", name, ".csv")); }

std::vector<ItemInfo> ParseRewards(std::string_view text) {
    std::vector<ItemInfo> rewards;
    for (const std::string& reward : Split(text, '+')) rewards.push_back(ParseReward(reward));
    return rewards;
}

std::vector<std::vector<ItemInfo>> PackagedGifts(std::string_view series) {
    std::vector<std::vector<ItemInfo>> gifts;
    for (const TableRow& row : QuestTable("gifts")) {
        // A series that no row names gives an empty list.
        if (row.Text("series") == series) gifts.push_back(ParseRewards(row.Text("rewards")));
    }
    return gifts;
}

// Reads the tables in assets/quests, and the lists of rewards in them.
#pragma once

#include <string_view>
#include <vector>

#include "game/screens/item_info.h"

class TableRow;

// The rows of quests/NAME.csv.
std::vector<TableRow> QuestTable(std::string_view name);

// "500 gold + 5 gems + 1 Animal-xiong + 1 Egg-386 + 1 Outfit-27". Only the shop's currency offers can grant
// "3 tickets". Throws FormatError for anything else.
std::vector<ItemInfo> ParseRewards(std::string_view text);

// The gifts of one series of quests/gifts.csv, in order.
std::vector<std::vector<ItemInfo>> PackagedGifts(std::string_view series);

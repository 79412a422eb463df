/*
 * Looks up the display names of jobs and deals out names for bots from a text table that is read
 * afresh on each request.
 */
#include "game/brawler/constant.h"

#include <array>
#include <sstream>

#include "base/random.h"
#include "engine/scene/resources.h"

namespace brawlix {
namespace {

// Indexed by the number of a Type_Job, so the order here must follow that enum.
constexpr std::array<const char*, kJobCount> kJobNames{"ASSASSIN", "CLAWER", "SWORDMAN", "CAPTAIN",
                                                       "GUNNER",   "HUNTER", "BOMBERMAN"};
constexpr int kNamesNeverFirst = 10;
constexpr int kLongestStride = 5;

std::vector<std::string> ReadBotNames() {
    std::istringstream lines(Resources::Text("brawler/names").value());
    std::vector<std::string> names;
    for (std::string name; std::getline(lines, name);) names.push_back(name);
    return names;
}

}  // namespace

std::string Constant::getNameJob(Type_Job type, StateCapText) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kJobCount ? kJobNames[index] : "";
}

std::vector<std::string> Constant::getRandNamePlayer(int sizeList) {
    const std::vector<std::string> table = ReadBotNames();
    const int tableSize = static_cast<int>(table.size());
    // The table must hold more than kNamesNeverFirst lines, or this range is empty.
    int index = Random::Range(0, tableSize - kNamesNeverFirst);
    const int stride = Random::Range(1, kLongestStride + 1);

    std::vector<std::string> names;
    while (std::ssize(names) < sizeList) {
        names.push_back(table[index]);
        // Steps by the stride and restarts at the first line past the end: with 100 lines and a
        // stride of 5, 95 is followed by 0.
        index = index + stride < tableSize ? index + stride : 0;
    }
    return names;
}

}  // namespace brawlix

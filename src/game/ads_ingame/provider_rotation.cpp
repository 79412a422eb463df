/*
 * Splits comma-joined lists into numbers, dropping pieces that do not parse without giving up on
 * the rest.
 */
#include "game/ads_ingame/provider_rotation.h"

#include <algorithm>

#include "base/text.h"

std::vector<int> ParseProviderRotation(std::string_view datalist, const std::vector<int>& present) {
    std::vector<int> rotation;
    for (const std::string& piece : SplitNonEmpty(datalist, ',')) {
        const std::optional<int> type = TryParseInt(piece);
        // With 0 and 3 present, "3,x,7,0,3" gives 3, 0, 3: x is no number, 7 is not present, and
        // the repeat stays.
        if (type && std::ranges::find(present, *type) != present.end()) rotation.push_back(*type);
    }
    return rotation;
}

std::vector<int> ParseNumberList(std::string_view datalist) {
    std::vector<int> numbers;
    for (const std::string& piece : SplitNonEmpty(datalist, ',')) {
        if (const std::optional<int> number = TryParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

bool HasListPieces(std::string_view datalist) { return !SplitNonEmpty(datalist, ',').empty(); }

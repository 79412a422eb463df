// The counts of all quests, and the file that keeps them: the length of a JSON text in two bytes, little-endian, then
// that text. Whatever follows is ignored.
#pragma once

#include <filesystem>
#include <string>

#include "base/ordered_map.h"

class FieldMapper;

struct QuestData {
    // By the name of the quest's type. A missing one counts as 0.
    using Counts = OrderedMap<std::string, int>;

    Counts dailyProgress, weeklyProgress, achievementProgress;

    void MapFields(FieldMapper& field);

    // A file that is missing or damaged gives no progress.
    static QuestData Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;
};

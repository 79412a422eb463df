/*
 * Converts the quest counts to a length-prefixed JSON text and back, with one field mapping for
 * both directions. Content that cannot be parsed is logged and replaced by empty counts, so the
 * game goes on.
 */
#include "game/village/quests/quest_file.h"

#include "base/files.h"
#include "base/log.h"
#include "base/record.h"
#include "base/text.h"

void QuestData::MapFields(FieldMapper& field) {
    // These names are the keys in the saved JSON; renaming one cuts off the counts already stored
    // under it.
    field("dailyProgress", dailyProgress);
    field("weeklyProgress", weeklyProgress);
    field("achievementProgress", achievementProgress);
}

QuestData QuestData::Load(const std::filesystem::path& file) {
    // One that is there but empty was cut short.
    const std::optional<std::string> content = TryReadFile(file);
    if (!content) return {};
    try {
        ByteReader reader(*content);
        const uint16_t length = reader.Read<uint16_t>();
        // Only the stated number of bytes is parsed; a length of 0 skips the parser.
        return length == 0 ? QuestData() : FromJson<QuestData>(reader.Take(length).Chars());
    } catch (const std::exception& error) {
        Log::Warning(Concat("The quest file is damaged, so the counts start afresh: ", error.what()));
        return {};
    }
}

void QuestData::Save(const std::filesystem::path& file) const {
    const std::string text = ToJson(*this);
    ByteWriter writer;
    writer.Write<int16_t>(std::ssize(text));
    writer.Append(text);
    ReplaceFile(file, writer.Written());
}

/*
 * Cuts text into rows and passes them to a callback one at a time, so an exception from the
 * callback ends the reading. The packaged variant finds the file and leaves the cutting to the
 * other.
 */
#include "game/screens/common_utils.h"

#include <stdexcept>

#include "base/table.h"
#include "engine/scene/resources.h"

void CommonUtils::ReadCsv(std::string_view content, const std::function<void(const Fields&, const Fields&)>& onRow) {
    const std::vector<std::string> lines = SplitLines(DecodeText(content));
    if (lines.empty()) throw FormatError("a table has no header");
    const Fields header = SplitCsvLine(lines.front());
    for (size_t line = 1; line < lines.size(); ++line) onRow(header, SplitCsvLine(lines[line]));
}

void CommonUtils::ReadCsv(std::string_view fileName, const std::function<void(const Fields&)>& onRow) {
    const std::string path = Concat("Config/", fileName, ".txt");
    const std::optional<std::string> content = Resources::Bytes(path);
    if (!content) throw std::runtime_error("cannot read " + path);
    // An empty file yields no rows and never reaches the check for a header.
    if (!content->empty()) ReadCsv(*content, [&](const Fields&, const Fields& row) { onRow(row); });
}

/*
 * Reads a packaged resource whole, or parsed into table rows; PackagedTable goes through
 * PackagedFile, so both fail alike, naming the path.
 */
#include "engine/scene/packaged_table.h"

#include <stdexcept>

#include "engine/scene/resources.h"

std::string PackagedFile(std::string_view path) {
    if (std::optional<std::string> content = Resources::Bytes(path)) return std::move(*content);
    throw std::runtime_error(Concat("Nothing is packaged as ", path));
}

std::vector<TableRow> PackagedTable(std::string_view path) { return TableRow::ParseAll(PackagedFile(path), path); }

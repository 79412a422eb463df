// The hand-written tables among the packaged resources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"

// These throw when nothing is packaged under the path.
std::string PackagedFile(std::string_view path);
std::vector<TableRow> PackagedTable(std::string_view path);

// Reading plain comma-separated tables, and putting a whole tree of objects on one layer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

struct CommonUtils {
    using Fields = std::vector<std::string>;

    // Hands over every line after the header, empty ones too, cut as by SplitCsvLine. Throws FormatError when there is
    // not even a header.
    static void ReadCsv(std::string_view content,
                        const std::function<void(const Fields& header, const Fields& row)>& onRow);
    // The same for the packaged file Config/<fileName>.txt. Throws std::runtime_error when there is none.
    static void ReadCsv(std::string_view fileName, const std::function<void(const Fields& row)>& onRow);

    static void SetLayers(Object& root, Layer layer) { root.SetLayerOfAll(layer); }
};

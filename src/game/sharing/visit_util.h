// A village travels as a zip of its world's folder: packed for an upload, and unpacked into the visiting folder.
#pragma once

#include <filesystem>
#include <string>

#include "engine/net/http.h"
#include "game/services/downloads/down_load_util.h"

struct VisitUtil {
    static std::filesystem::path VisitingFolder();

    // Packs the current world and returns the archive's path. When that fails, there is no file at the path.
    static std::string zipdataMap();
    // Unpacks the visiting folder's own "visiting.dat". False when that fails.
    static bool unZipVisit();
};

struct VisitPullData {
    // Empties the visiting folder and fills it from the archive at `url`. The callback gets DownLoadUtil::kStored, or
    // kFailed with the folder empty, also after the returned call has been cancelled.
    static HttpCall pullMap(const std::string& url, onDownloadFile cb);
};

// A village travels as a zip of its world's folder: packed for an upload, and unpacked into the visiting folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/archive.h"
#include "base/math.h"

#include "engine/net/http.h"
#include "game/services/downloads/down_load_util.h"

struct VisitUtil {
    static std::filesystem::path VisitingFolder();

    // Packs the current world and returns the archive's path. When that fails, there is no file at the path.
    static std::string zipdataMap();
    // Unpacks the visiting folder's own "visiting.dat". False when that fails.
    static bool unZipVisit();

    // What a stranger's archive may hold once unpacked. A column of sixteen full chunks is a few MiB, so an honest
    // village lies far within it.
    static constexpr UnzipLimits kLimits{
        .mostEntries = 20000, .mostEntryBytes = 16 << 20, .mostBytes = size_t{512} << 20};
    // Hands over each entry that may lie in the visiting folder, under kLimits. Throws runtime_error as UnzipSafely.
    static void ReadArchive(ByteView archive, const std::function<void(const ZipEntry&)>& take);

    // Where a visitor arrives: the owner's "x,y,z", when those are whole numbers within the world's reach, and the
    // origin otherwise, as for a village without one.
    static Vec3 ParseSavePoint(std::string_view text);
};

struct VisitPullData {
    // Empties the visiting folder and fills it from the archive at `url`. The callback gets DownLoadUtil::kStored, or
    // kFailed with the folder empty, also after the returned call has been cancelled.
    static HttpCall pullMap(const std::string& url, onDownloadFile cb);
};

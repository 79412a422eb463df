/*
 * Packs the current world into a zip, and fills the visiting folder from an archive that was
 * downloaded or already lies there. Both ways in go through Unpack, which gets the bytes from a
 * function it is given, filters the entries through ReadArchive and writes them one by one. A
 * runtime_error from any of these steps ends the same way, with an emptied folder and false.
 * pullMap empties the folder before it sends, so that files of an earlier visit cannot mix with
 * the new ones.
 */
#include "game/sharing/visit_util.h"

#include <fmt/format.h>

#include "base/archive.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "game/sharing/web/api_manager.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/voxel/grid.h"

namespace {

// 64 MiB, or 67,108,864 bytes, for the archive as it arrives. What it may grow to when unpacked is
// bounded separately by VisitUtil::kLimits.
constexpr size_t kLargestDownload = 64 << 20;
constexpr auto kDownloadName = "datavisitzip.dat";

// Deleting the folder as a whole also removes files that the next archive has no entry for and so
// would not replace.
void EmptyVisitingFolder() {
    DeleteFolder(VisitUtil::VisitingFolder());
    CreateFolder(VisitUtil::VisitingFolder());
}

void UnpackEntry(const ZipEntry& entry) { ReplaceFileOrThrow(VisitUtil::VisitingFolder() / entry.name, entry.content); }

// `fetch` gives the archive's bytes.
bool Unpack(const std::function<std::string()>& fetch) try {
    // The bytes are fetched inside the try block, so an archive that cannot be read or stored is
    // handled like one that cannot be unzipped.
    VisitUtil::ReadArchive(fetch(), UnpackEntry);
    return true;
} catch (const std::runtime_error& error) {
    Log::Info(Concat("diror: DownLoadUtil err write file err=", error.what()));
    // Entries are written as they come, so an error at the tenth leaves nine behind, and part of a
    // world must not pass for a whole one.
    EmptyVisitingFolder();
    return false;
}

bool TakeDownload(const HttpResponse& response) {
    if (!response.Succeeded()) {
        Log::Info("diror: DownLoadUtil err=" + response.error);
        // Nothing has been written yet, and pullMap emptied the folder before sending, so there is
        // nothing to clear here.
        return false;
    }
    return Unpack([&] {
        // The stored file is a copy beside the entries; the unpacking itself works from the body
        // in memory.
        ReplaceFileOrThrow(VisitUtil::VisitingFolder() / kDownloadName, response.body);
        return response.body;
    });
}

}  // namespace

std::filesystem::path VisitUtil::VisitingFolder() { return VantrelEnvironment::GetPathDataSave() + "/visiting"; }

void VisitUtil::ReadArchive(ByteView archive, const std::function<void(const ZipEntry&)>& take) {
    UnzipSafely(archive, kLimits, [&](const ZipEntry& entry) {
        // A world has no sub-folders, and the archive may not replace itself.
        if (!Contains(entry.name, "/") && entry.name != kDownloadName) take(entry);
    });
}

Vec3 VisitUtil::ParseSavePoint(std::string_view text) {
    const std::vector<std::string> parts = Split(std::string(text), ',');
    std::vector<int> numbers;
    for (const std::string& part : parts) {
        if (const std::optional<int> number = TryParseInt(part)) numbers.push_back(*number);
    }
    // Both counts matter: "1,2,x" has three parts but two numbers, while "1,x,2,3" has three
    // numbers in four parts.
    if (parts.size() != 3 || numbers.size() != 3) return {};
    const Vec3 point(numbers[0], numbers[1], numbers[2]);
    if (WorldReach::Holds(point)) return point;
    // The numbers as read: the text itself may hold line breaks round them.
    Log::Warning(
        fmt::format("The village's save point {},{},{} lies beyond the world, so the visit starts at the origin",
                    numbers[0], numbers[1], numbers[2]));
    return {};
}

std::string VisitUtil::zipdataMap() {
    const std::string root = VantrelEnvironment::GetPathDataSave();
    const std::string archive = root + "/datapushzip.dat";
    CreateFolder(root + "/datazip");
    // The former archive goes first, since a failed packing would otherwise leave it to be taken
    // for the current world.
    DeleteFile(archive);
    try {
        ReplaceFile(archive, ZipFolder(VantrelEnvironment::getFolderDataV3()));
    } catch (const FileError& error) {
        Log::Error(Concat("The village could not be packed: ", error.what()));
    }
    return archive;
}

bool VisitUtil::unZipVisit() {
    // A failure empties the whole folder, "visiting.dat" included, so a second try needs the file
    // to be put there again.
    return Unpack([] { return ReadFile(VisitingFolder() / "visiting.dat"); });
}

HttpCall VisitPullData::pullMap(const std::string& url, onDownloadFile cb) {
    EmptyVisitingFolder();
    Log::Info("diror: DownLoadUtil=" + url);
    return Http::Send(ApiManager::Instance, {.url = url, .mostBytes = kLargestDownload},
                      [cb](const HttpResponse& response) {
                          // TakeDownload runs to its end before the callback, which therefore
                          // finds the files already in place when it gets kStored.
                          Call(cb, TakeDownload(response) ? DownLoadUtil::kStored : DownLoadUtil::kFailed);
                      });
}

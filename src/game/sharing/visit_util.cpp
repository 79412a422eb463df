#include "game/sharing/visit_util.h"

#include "base/archive.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "game/sharing/web/api_manager.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr size_t kMebibyte = 1 << 20;
constexpr size_t kLargestDownload = 64 * kMebibyte;
constexpr UnzipLimits kLimits{.mostEntries = 20000, .mostEntryBytes = 16 * kMebibyte, .mostBytes = 512 * kMebibyte};
constexpr auto kDownloadName = "datavisitzip.dat";

void EmptyVisitingFolder() {
    DeleteFolder(VisitUtil::VisitingFolder());
    CreateFolder(VisitUtil::VisitingFolder());
}

// A world has no sub-folders, and the archive may not replace itself.
void UnpackEntry(const ZipEntry& entry) {
    if (Contains(entry.name, "/") || entry.name == kDownloadName) return;
    ReplaceFileOrThrow(VisitUtil::VisitingFolder() / entry.name, entry.content);
}

// `fetch` gives the archive's bytes.
bool Unpack(const std::function<std::string()>& fetch) try {
    UnzipSafely(fetch(), kLimits, UnpackEntry);
    return true;
} catch (const std::runtime_error& error) {
    Log::Info(Concat("diror: DownLoadUtil err write file err=", error.what()));
    EmptyVisitingFolder();
    return false;
}

bool TakeDownload(const HttpResponse& response) {
    if (!response.Succeeded()) {
        Log::Info("diror: DownLoadUtil err=" + response.error);
        return false;
    }
    return Unpack([&] {
        ReplaceFileOrThrow(VisitUtil::VisitingFolder() / kDownloadName, response.body);
        return response.body;
    });
}

}  // namespace

std::filesystem::path VisitUtil::VisitingFolder() { return VantrelEnvironment::GetPathDataSave() + "/visiting"; }

std::string VisitUtil::zipdataMap() {
    const std::string root = VantrelEnvironment::GetPathDataSave();
    const std::string archive = root + "/datapushzip.dat";
    CreateFolder(root + "/datazip");
    DeleteFile(archive);
    try {
        ReplaceFile(archive, ZipFolder(VantrelEnvironment::getFolderDataV3()));
    } catch (const FileError& error) {
        Log::Error(Concat("The village could not be packed: ", error.what()));
    }
    return archive;
}

bool VisitUtil::unZipVisit() {
    return Unpack([] { return ReadFile(VisitingFolder() / "visiting.dat"); });
}

HttpCall VisitPullData::pullMap(const std::string& url, onDownloadFile cb) {
    EmptyVisitingFolder();
    Log::Info("diror: DownLoadUtil=" + url);
    return Http::Send(ApiManager::Instance, {.url = url, .mostBytes = kLargestDownload},
                      [cb](const HttpResponse& response) {
                          Call(cb, TakeDownload(response) ? DownLoadUtil::kStored : DownLoadUtil::kFailed);
                      });
}

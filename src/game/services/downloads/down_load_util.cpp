/*
 * Serves download requests from a queue and reports each result through its callback. The three
 * public download functions differ only in the type they pass to Download, which picks the target
 * file and may answer from the cache without any request. Otherwise doDownloadData queues the
 * request, and a single ServeRequests routine works through the queue, with coDownload fetching,
 * storing and then calling back. The flag isloading keeps a second routine from starting.
 */
#include "game/services/downloads/down_load_util.h"

#include "base/fault.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/net/http.h"
#include "engine/render/picture_header.h"
#include "engine/storage/paths.h"
#include "game/services/downloads/image_loader.h"

namespace {

constexpr int kShortestPath = 3;

void Download(std::string_view logPrefix, std::string_view url, std::string_view path, int typeData,
              onDownloadFile cb) {
    Log::Info(Concat(logPrefix, url));
    // Without the component nothing happens at all: no cache lookup and no callback.
    if (!DownLoadUtil::Instance) return;

    std::string target(path);
    // A path of one or two characters counts as none. With a longer one the file is fetched even
    // if it exists, and then replaced.
    if (CharacterCount(path) < kShortestPath) {
        target = DownLoadUtil::CacheFile(ImageLoader::url2nameData(url, typeData));
        if (FileExists(target)) return Call(cb, DownLoadUtil::kStored);
    }
    DownLoadUtil::Instance->doDownloadData({std::string(url), target, typeData, std::move(cb)});
}

// False when nothing was stored.
bool StoreResponse(const Object4DownloadUtil& request, const HttpResponse& response) {
    if (!response.Succeeded()) {
        Log::Info("diror: DownLoadUtil err=" + response.error);
        return false;
    }
    try {
        const bool isText = request.typeData == DownLoadUtil::kText;
        DownLoadUtil::Store(request.path, isText ? DecodeText(response.body) : response.body);
    } catch (const std::exception& error) {
        // Caught here so that a failed write still ends in the callback with kFailed and the queue
        // moves on.
        constexpr auto kPrefix = "diror: DownLoadUtil err write file err=";
        Log::Error(Concat(kPrefix, request.typeData));
        Log::Error(Concat(kPrefix, error.what()));
        return false;
    }
    Log::Info("diror: DownLoadUtil done 1");
    return true;
}

}  // namespace

void DownLoadUtil::AtCreation() {
    if (!Instance) Instance = this;
}

void DownLoadUtil::downloadText(std::string_view url, std::string_view path, onDownloadFile cb) {
    Download("diror: downloadText=", url, path, kText, std::move(cb));
}

void DownLoadUtil::downloadImg(std::string_view url, std::string_view path, onDownloadFile cb) {
    Download("diror: downloadImg=", url, path, kImage, std::move(cb));
}

void DownLoadUtil::downloadData(std::string_view url, std::string_view path, onDownloadFile cb) {
    Download("diror: downloadData=", url, path, kData, std::move(cb));
}

void DownLoadUtil::doDownloadData(Object4DownloadUtil request) {
    listLoad.push_back(std::move(request));
    // The request is already in the list, and the running routine tests the list again after each
    // download, so it will be served.
    if (isloading) return Log::Info("diror: DownLoadUtil-doDownloadData: pending");
    Start(ServeRequests());
}

Routine DownLoadUtil::ServeRequests() {
    isloading = true;
    // A request leaves the list only once its download and callback are over.
    for (; !listLoad.empty(); listLoad.pop_front()) co_await coDownload(listLoad.front());
    isloading = false;
}

Routine DownLoadUtil::coDownload(Object4DownloadUtil request) {
    Log::Info(Concat("diror: DownLoadUtil=", request.url, ", type=", request.typeData));
    // A picture is held to the same limit as the image loader's, since that reads it from the cache later.
    const size_t mostBytes = request.typeData == kImage ? kMostPictureBytes : SIZE_MAX;
    const bool stored = StoreResponse(request, co_await Http::Send({.url = request.url, .mostBytes = mostBytes}));
    // Comes after the file is written, so a callback that gets kStored can read it.
    Guard("a download's callback", [&] { Call(request.cb, stored ? kStored : kFailed); });
}

std::string DownLoadUtil::pathCache() { return Paths::Data() / "caches"; }

std::string DownLoadUtil::CacheFile(std::string_view name) { return Concat(pathCache(), "/", name); }

void DownLoadUtil::checkDirecCache() {
    std::error_code error;
    // An existing folder is no error. Other failures are only logged here; Store then finds the
    // folder missing and throws.
    std::filesystem::create_directories(pathCache(), error);
    if (error) Log::Error("diror: ex=" + error.message());
}

void DownLoadUtil::Store(const std::string& path, std::string_view content) {
    checkDirecCache();
    if (!FolderExists(std::filesystem::path(path).parent_path())) throw FileError("There is no folder for " + path);
    ReplaceFileOrThrow(path, content);
}

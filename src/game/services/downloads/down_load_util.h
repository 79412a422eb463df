// Downloads files from the web, one at a time, into the download cache or to a given path.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

// Gets DownLoadUtil::kStored or kFailed.
using onDownloadFile = std::function<void(int state)>;

struct Object4DownloadUtil {
    std::string url;
    std::string path;
    int typeData = 0;
    onDownloadFile cb;
};

class DownLoadUtil : public Component {
public:
    enum TypeData { kText, kImage, kData };
    static constexpr int kStored = 1;
    static constexpr int kFailed = -1;

    static inline Ref<DownLoadUtil> Instance;

    // Without a path the file goes to the cache, and one that is already there is reported at once.
    static void downloadText(std::string_view url, std::string_view path = "", onDownloadFile cb = nullptr);
    static void downloadImg(std::string_view url, std::string_view path = "", onDownloadFile cb = nullptr);
    static void downloadData(std::string_view url, std::string_view path = "", onDownloadFile cb = nullptr);
    void doDownloadData(Object4DownloadUtil request);

    // The cache's folder. Its files are named by ImageLoader::url2nameData, and never expire.
    static std::string pathCache();
    static void checkDirecCache();
    static std::string CacheFile(std::string_view name);
    // Replaces a whole file, or throws FileError. It makes no folder but the cache's own, so a cache name that has
    // taken a slash from its address fails.
    static void Store(const std::string& path, std::string_view content);

private:
    void AtCreation() override;
    Routine ServeRequests();
    Routine coDownload(Object4DownloadUtil request);

    bool isloading = false;
    std::deque<Object4DownloadUtil> listLoad;
};

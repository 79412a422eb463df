/*
 * Sends the game's web requests and keeps a text cache of their answers. The get and post forms
 * build an HttpRequest and hand it to Exchange, a routine that may answer from the cache, and
 * otherwise sends, reports through the callback and then stores. getTimeOnline takes a path of its
 * own and reads the time from an answer's Date header. The first component created becomes
 * Instance, which callers such as BaseApi use without a check, so it has to exist before them.
 */
#include "game/sharing/web/api_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "game/services/downloads/down_load_util.h"
#include "game/services/downloads/image_loader.h"
#include "platform/device.h"

namespace {

// The wait before a cached answer is reported, so that the callback does not run while the caller
// is still inside getRequest or postRequest.
constexpr float kCachedAnswerSeconds = 0.2f;
// Credentials travel in this header, which caches do not keep and logs leave out.
constexpr auto kSecretHeader = "Authorization";
constexpr std::string_view kSecretScheme = "Bearer ";

// Six characters are the least, so "[]" and "null" are neither stored nor served. The "" that
// getCache gives for a miss fails here too, which spares Exchange a separate test.
bool IsWorthCaching(const std::string& text) { return CharacterCount(text) > 5; }

// Reading and writing both take the path from here, and so meet in the same file.
std::string CacheFileOf(const std::string& url) {
    return DownLoadUtil::CacheFile(ImageLoader::url2nameData(url, DownLoadUtil::kText));
}

}  // namespace

void ApiManager::AtCreation() {
    // A later component leaves the first one in charge, with its list untouched.
    if (Instance) return;
    Instance = this;
    listApi.clear();
}

void ApiManager::getRequest(std::string urlget, Result result, ApiOptions options) {
    Start(Exchange({.url = std::move(urlget)}, std::move(result), options));
}

void ApiManager::postRequest(std::string urlpost, HttpBody body, Result result, ApiOptions options) {
    Start(Exchange({.url = std::move(urlpost), .body = std::move(body)}, std::move(result), options));
}

void ApiManager::postRequest(std::string urlpost, const ApiForm& form, Result result, ApiOptions options) {
    std::vector<HttpFormPart> parts;
    for (const auto& [name, value] : form.field) parts.push_back({name, value});
    try {
        for (const auto& [name, path] : form.dicfiles) {
            // The last part of the path is sent as the file's name, so "a/b.png" goes out as
            // "b.png".
            parts.push_back({name, ReadFile(path), std::filesystem::path(path).filename()});
        }
    } catch (const FileError& error) {
        // Files are read in full before anything is sent, so no request has gone out, and the
        // callback runs before postRequest returns.
        return Call(result, false, error.what());
    }
    postRequest(std::move(urlpost), HttpBody::Multipart(std::move(parts)), std::move(result), options);
}

Routine ApiManager::Exchange(HttpRequest request, Result result, ApiOptions options) {
    // A copy, because the request is moved into Send while the url is still needed to name the
    // cache file.
    const std::string url = request.url;
    const std::string cached = options.isgetCache && platform::Device::Get().IsNetworkReachable() ? getCache(url) : "";
    if (IsWorthCaching(cached)) {
        co_await Seconds(kCachedAnswerSeconds);
        Call(result, true, cached);
        co_return;
    }
    request.timeoutSeconds = static_cast<float>(options.timeout);
    // An install without a secret sends no header at all rather than a scheme with nothing behind
    // it.
    if (const std::string secret = platform::Device::Get().Secret(); options.withSecret && !secret.empty())
        request.headers.emplace_back(kSecretHeader, Concat(kSecretScheme, secret));
    const HttpResponse response = co_await Http::Send(std::move(request));
    Call(result, response.Succeeded(), response.Succeeded() ? response.body : response.error);
    // Storing does not depend on isgetCache, so a caller can refresh the cached answer without
    // reading it. A failed request leaves the earlier one in place.
    if (response.Succeeded() && options.isCache) saveCache(url, response.body);
}

void ApiManager::getTimeOnline(std::function<void(bool, int64_t)> result) {
    Http::Send(this, {.url = platform::DeviceSetting("addresses.clock")}, [result](const HttpResponse& response) {
        const std::optional<DateTime> time = TryParseDate(response.Header("date").value_or(""), kHttpDatePattern);
        // A successful answer whose Date header is absent or unreadable still counts as a failure.
        if (!response.Succeeded() || !time) return Call(result, false, -1);
        // HTTP dates are in GMT, so the parsed time is marked as UTC before the shift. In a zone
        // seven hours ahead, a header of 08:00:00 gives the milliseconds of 15:00:00.
        Call(result, true, time->WithKind(DateKind::Utc).ToLocal().UnixMilliseconds());
    });
}

std::string ApiManager::getCache(const std::string& url) try {
    return FileExists(CacheFileOf(url)) ? DecodeText(ReadFile(CacheFileOf(url))) : "";
} catch (const FileError& error) {
    // A file that cannot be read counts as a miss, so Exchange goes on to the network.
    Log::Error(Concat("diror: ApiManager-getCache err=", error.what()));
    return "";
}

void ApiManager::saveCache(const std::string& url, const std::string& dataurl) try {
    if (IsWorthCaching(url) && IsWorthCaching(dataurl)) ReplaceFileOrThrow(CacheFileOf(url), dataurl);
} catch (const FileError& error) {
    // Logging is enough here, as Exchange has already given the caller its answer.
    Log::Error(Concat("diror: ApiManager-saveCache err=", error.what()));
}

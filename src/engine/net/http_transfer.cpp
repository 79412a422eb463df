/*
 * Translates an HttpRequest into libcurl options and libcurl's callbacks back into an
 * HttpResponse. The constructor sets up the whole exchange but does not run it; whoever drives the
 * handle then calls Finish once with the result. Meanwhile OnHeader and OnBody fill the response
 * through the pointer to this object that libcurl holds, so it must stay at one address. The
 * address check for loopback hosts is here too, because it uses libcurl's own parser.
 */
#include "engine/net/http_transfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cmath>

#include "base/text.h"

namespace {

constexpr int kFirstFailureStatus = 400;
constexpr long kMostRedirects = 16;
constexpr const char* kWebSchemes = "http,https";

// Callers put addresses together by hand, and libcurl refuses blanks.
std::string WithoutBlanks(const std::string& url) { return ReplaceAll(Trim(url), " ", "%20"); }

// The blanks are treated as in the constructor, so that the host judged here is read from the same
// text that the transfer gets.
std::string HostOf(const std::string& url) {
    std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, WithoutBlanks(url).c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return "";
    }
    // curl_free must release the text, which happens only after it has been copied into the
    // returned string.
    return std::unique_ptr<char, void (*)(void*)>(host, curl_free).get();
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    std::string host = ToLower(HostOf(url));
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

// Members are destroyed in reverse order of declaration, so the handle goes before the form and
// the header list it points to.
HttpTransfer::HttpTransfer(const HttpRequest& request)
    : headers_(nullptr, curl_slist_free_all),
      form_(nullptr, curl_mime_free),
      handle_(curl_easy_init(), curl_easy_cleanup),
      mostBytes_(request.mostBytes) {
    CURL* curl = Handle();
    curl_easy_setopt(curl, CURLOPT_URL, WithoutBlanks(request.url).c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kWebSchemes);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    // libcurl may take a proxy from the environment, and a proxy would look for "localhost" on its
    // own machine.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, IsLoopbackUrl(request.url) ? "*" : nullptr);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Brickmoor");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Without it libcurl may use signals for time-outs, which does not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling, and quitting the game, would wait for a slow name lookup.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    if (request.timeoutSeconds > 0) {
        // Rounded up, because libcurl takes 0 as no limit: 0.0004 s becomes 1 ms rather than
        // endless.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request.timeoutSeconds * 1000)));
    }

    for (const auto& [name, value] : request.headers) AddHeader(name, value);
    if (request.body) SetBody(*request.body);
    // Comes last, since the list has no head to hand over until the first header is appended.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
}

// An empty value removes a header that libcurl would add.
void HttpTransfer::AddHeader(std::string_view name, std::string_view value) {
    std::string line = Concat(name, ": ", value);
    // A line break inside a value would start another header, so each call yields one line.
    std::erase_if(line, [](char letter) { return letter == '\r' || letter == '\n'; });
    headers_.reset(curl_slist_append(headers_.release(), Trim(line).c_str()));
}

void HttpTransfer::SetBody(const HttpBody& body) {
    // libcurl may otherwise ask for a go-ahead before a larger body and pause until the server
    // gives it.
    AddHeader("Expect", "");
    // Returns before a Content-Type is added, because libcurl writes that of a form itself, with
    // the boundary between the parts.
    if (body.parts) return SetForm(*body.parts);
    AddHeader("Content-Type", body.contentType);
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.content.size()));
    // libcurl keeps this pointer without copying the bytes, so the request's body must stay
    // unchanged until the transfer ends. The explicit size lets it contain zero bytes.
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, body.content.data());
}

void HttpTransfer::SetForm(const std::vector<HttpFormPart>& parts) {
    form_.reset(curl_mime_init(Handle()));
    for (const HttpFormPart& part : parts) {
        curl_mimepart* added = curl_mime_addpart(form_.get());
        curl_mime_name(added, part.name.c_str());
        // Copied by libcurl, unlike a plain body.
        curl_mime_data(added, part.content.data(), part.content.size());
        if (part.fileName.empty()) continue;
        curl_mime_filename(added, part.fileName.c_str());
        curl_mime_type(added, "application/octet-stream");
    }
    curl_easy_setopt(Handle(), CURLOPT_MIMEPOST, form_.get());
}

size_t HttpTransfer::OnBody(char* data, size_t, size_t size, HttpTransfer* transfer) {
    // Subtracting avoids the overflow that adding to a limit of SIZE_MAX could bring, and the body
    // never exceeds the limit. With a limit of 10 and 8 bytes stored, a piece of 3 is refused.
    if (size > transfer->mostBytes_ - transfer->response_.body.size()) {
        transfer->isTooLong_ = true;
        // Any count other than size makes libcurl stop with a write error, which Finish replaces
        // by a clearer message.
        return 0;
    }
    transfer->response_.body.append(data, size);
    return size;
}

size_t HttpTransfer::OnHeader(char* data, size_t, size_t size, HttpTransfer* transfer) {
    std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {  // again after each redirection
        transfer->statusLine_ = Trim(line);
        transfer->response_.headers.clear();
    } else if (size_t colon = line.find(':'); colon != line.npos) {
        transfer->response_.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return size;
}

// The order of the cases matters, as an answer that is too long also arrives as a libcurl error.
// Incomplete bodies are cleared, while a failing status keeps its body, which may explain the
// failure. An exchange that breaks off after the status line still has its status. The response is
// moved out, so call this once.
HttpResponse HttpTransfer::Finish(int result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (isTooLong_) {
        response_.error = Concat("the answer is longer than ", mostBytes_, " bytes");
        response_.body.clear();
    } else if (result != CURLE_OK) {
        response_.error = curl_easy_strerror(static_cast<CURLcode>(result));
        response_.body.clear();
    } else if (status >= kFirstFailureStatus) {
        response_.error = statusLine_.empty() ? Concat("HTTP status ", status) : statusLine_;
    }
    return std::move(response_);
}

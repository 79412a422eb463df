// One exchange as libcurl sees it. It is made, run and freed on the web thread.
#pragma once

#include <memory>
#include <string_view>

#include "engine/net/http.h"

struct curl_mime;
struct curl_slist;

// Whether the address names this machine.
bool IsLoopbackUrl(const std::string& url);

class HttpTransfer {
public:
    // The request must outlive the transfer.
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void* Handle() const { return handle_.get(); }
    // Takes libcurl's result code.
    HttpResponse Finish(int result);

private:
    static size_t OnBody(char* data, size_t, size_t size, HttpTransfer* transfer);
    static size_t OnHeader(char* data, size_t, size_t size, HttpTransfer* transfer);

    void AddHeader(std::string_view name, std::string_view value);
    void SetBody(const HttpBody& body);
    void SetForm(const std::vector<HttpFormPart>& parts);

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_;
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> form_;
    std::unique_ptr<void, void (*)(void*)> handle_;
    std::string statusLine_;
    HttpResponse response_;
    size_t mostBytes_;  // of the body as it comes out of any compression
    bool isTooLong_ = false;
};

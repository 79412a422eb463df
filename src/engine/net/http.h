// The web client. Transfers run on a thread of their own, and their outcomes reach the game in a later frame:
//
//     HttpResponse response = co_await Http::Send({.url = address, .timeoutSeconds = 10});
//     Http::Send(this, {.url = address, .body = HttpBody::Json(text)}, [this](const HttpResponse& response) { ... });
//
// A scripted run waits for each request, so that it is always answered in the next frame, and reaches no other machine.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "engine/scene/routine.h"

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart form. With a file name it is sent as a file of type application/octet-stream.
struct HttpFormPart {
    std::string name;
    std::string content;
    std::string fileName;
};

// What a POST sends.
struct HttpBody {
    static HttpBody Empty() { return {}; }
    static HttpBody Json(std::string text) { return {"application/json", std::move(text)}; }
    // The text is percent-encoded as a whole, its "=" and "&" too. An empty text sends no body.
    static HttpBody FormText(std::string_view text);
    static HttpBody Multipart(std::vector<HttpFormPart> parts) { return {.parts = std::move(parts)}; }

    std::string contentType;
    std::string content;
    std::optional<std::vector<HttpFormPart>> parts;
};

struct HttpRequest {
    std::string url;
    std::optional<HttpBody> body;  // a POST with one, a GET without
    HttpHeaders headers;
    float timeoutSeconds = 0;  // real time for the whole exchange; none unless above 0
    // Lets "file://" and a path read a local file. Never set it for an address that came from outside the game.
    bool allowFiles = false;
    size_t mostBytes = SIZE_MAX;  // a longer answer is a failure, counted after any compression is undone
};

struct HttpResponse {
    // The exchange completed, with a status below 400.
    bool Succeeded() const { return error.empty(); }
    // The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;

    std::string error;  // the status line, or why there was no complete answer
    int status = 0;
    HttpHeaders headers;
    std::string body;
};

// A request under way or finished. Awaiting it gives the response.
class HttpCall {
public:
    struct State;

    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    // A failure while it is still running.
    const HttpResponse& Response() const;
    // Makes a running request fail; whoever waits for it is told as usual.
    void Cancel() const;

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::shared_ptr<State> state_;
};

// It holds a copy of the call, whose variable may be given another value meanwhile.
struct HttpCall::Awaiter : Wait {
    HttpResponse await_resume() const { return call.Response(); }

    HttpCall call;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // The request is abandoned when the last copy of its call is dropped, as happens when the awaiting routine stops.
    [[nodiscard]] static HttpCall Send(HttpRequest request);
    // The request is abandoned when its owner is gone. Otherwise the callback, if any, is called once.
    static HttpCall Send(Owner owner, HttpRequest request, Callback callback = nullptr);

    // Whether any request has yet to report its outcome.
    static bool IsBusy();
    // While offline, every new request but those for files fails.
    static void SetOffline(bool offline);
    // Rewrites the address of every new request; empty for none.
    static void SetRoute(std::function<std::string(const std::string& url)> route);
    // How long a scripted run waits for a server that does not answer before it plays on: 20 s unless set. A player's
    // frames never wait.
    static void SetScriptPatience(std::chrono::milliseconds patience);
};

/*
 * Carries web requests to a WebThread and brings their outcomes back to the game in a later frame.
 * Begin puts each request in one shared pending list, where it stays until ReportOutcomes or
 * ShutDown takes it out and fills its response. A refused or cancelled call stays in that list
 * too, with an error, so failures and answers reach callers by the same path. The web thread is
 * given only the Job, never the State, so State needs no lock against it.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include <chrono>

#include "base/fault.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/net/http_transfer.h"
#include "engine/net/web_thread.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

// A call goes through three stages: job is set while the outcome is open, then known holds the
// outcome and job is empty, then reported is filled. Await takes an empty job to mean a known
// outcome, and IsRunning takes an empty reported to mean running.
struct HttpCall::State {
    std::shared_ptr<WebThread::Job> job;  // none once the outcome is known
    std::future<HttpResponse> outcome;
    HttpResponse known;
    std::optional<HttpResponse> reported;

    std::optional<Owner> owner;
    Http::Callback callback;
    int64_t sentInFrame = 0;
    std::chrono::steady_clock::time_point awaitedUntil;
    std::string site;  // for the log: no path or query, which may hold keys
    bool isSilenceLogged = false;
};

namespace {

using CallState = HttpCall::State;

// After this long, a scripted run plays on beside a server that does not answer.
constexpr std::chrono::seconds kScriptPatience(20);
std::chrono::milliseconds scriptPatience = kScriptPatience;

// "https://host:port" of an address.
std::string SiteOf(std::string_view url) {
    const size_t host = url.find("://");
    const size_t end = host == url.npos ? url.npos : url.find_first_of("/?#", host + 3);
    return std::string(url.substr(0, end));
}

struct Client {
    std::unique_ptr<WebThread> thread;
    std::vector<std::shared_ptr<CallState>> pending;  // in the order of sending
    bool offline = false;
    std::function<std::string(const std::string&)> route;
};

Client& TheClient() {
    static Client client;
    return client;
}

bool MayReach(const HttpRequest& request) {
    // Tested first, so that files can be read offline and in scripted runs too.
    if (WebThread::IsForFile(request)) return true;
    return !TheClient().offline && (!Frame::IsScripted() || IsLoopbackUrl(request.url));
}

std::shared_ptr<CallState> Begin(HttpRequest request) {
    Client& client = TheClient();
    auto call = client.pending.emplace_back(std::make_shared<CallState>());
    call->sentInFrame = Time::FrameNumber();
    // Fixed at sending, so a later change of patience leaves the deadlines of pending requests
    // alone.
    call->awaitedUntil = std::chrono::steady_clock::now() + scriptPatience;
    // Must come before MayReach, which judges the rewritten address: a route to this machine lets
    // a scripted run send the request.
    if (client.route) request.url = client.route(request.url);
    call->site = SiteOf(request.url);
    if (!MayReach(request)) {
        call->known.error = "Cannot reach the host";
        return call;
    }
    call->job = std::make_shared<WebThread::Job>(std::move(request));
    call->outcome = call->job->outcome.get_future();
    if (!client.thread) client.thread = std::make_unique<WebThread>();
    client.thread->Start(call->job);
    return call;
}

// Leaves the call in the pending list, so that ReportOutcomes still reports it. With job empty,
// Await never touches the future again, whose promise may be dropped without a value.
void Abort(CallState& call) {
    if (call.job) TheClient().thread->Abandon(*std::exchange(call.job, nullptr));
    call.known = {.error = "Request aborted"};
}

// Whether the outcome is known by the given time.
bool Await(CallState& call, std::chrono::steady_clock::time_point deadline) {
    if (call.job && call.outcome.wait_until(deadline) == std::future_status::ready) {
        call.known = call.outcome.get();
        call.job.reset();
        // A server that is down, unreachable or too slow; an answer with a failing status was still an answer.
        if (call.known.status == 0 && !call.known.error.empty()) {
            Log::Warning(fmt::format("No answer from {}: {}", call.site, call.known.error));
        }
    } else if (call.job && Frame::IsScripted() && deadline == call.awaitedUntil && !call.isSilenceLogged) {
        call.isSilenceLogged = true;
        Log::Warning(fmt::format("{} has not answered for {:g} s; playing on", call.site,
                                 std::chrono::duration<double>(scriptPatience).count()));
    }
    return !call.job;
}

// Without an owner, a count of 1 means that only the pending list still holds the call.
bool IsWanted(const std::shared_ptr<CallState>& call) {
    return call->owner ? call->owner->IsAlive() : call.use_count() > 1;
}

void AbortUnwanted() {
    for (const auto& call : TheClient().pending) {
        if (!IsWanted(call)) Abort(*call);
    }
}

void Report(CallState& call) {
    call.reported = std::move(call.known);
    // Emptied before the call, so that whatever the callback captured, perhaps its own HttpCall,
    // is released afterwards.
    Http::Callback callback = std::exchange(call.callback, nullptr);
    if (callback && call.owner->IsAlive()) Guard("the callback of a web request", [&] { callback(*call.reported); });
}

void ReportOutcomes() {
    // Must precede the copy below, which adds one to every use count and would make dropped calls
    // look wanted.
    AbortUnwanted();
    // A copy, because callbacks send further requests.
    for (const auto& call : std::vector(TheClient().pending)) {
        // Even an outcome known at once, such as a refusal, waits for a later frame, so no
        // callback runs in the frame of its request.
        if (call->sentInFrame == Time::FrameNumber()) continue;
        // A default time point lies in the past, which turns the wait into a mere poll.
        if (!Await(*call, Frame::IsScripted() ? call->awaitedUntil : std::chrono::steady_clock::time_point())) continue;
        std::erase(TheClient().pending, call);
        Report(*call);
    }
}

// The deadlines count from the sending, not from here: three silent requests sent together hold a
// run up for 20 s, not 60. This loop needs no copy of the list, since Await runs no callbacks.
void AwaitAll() {
    AbortUnwanted();
    for (const auto& call : TheClient().pending) Await(*call, call->awaitedUntil);
}

// Callbacks are dropped, but each call still gets a response, so IsRunning turns false for handles
// that outlive this. The thread goes last, because Abort calls it.
void ShutDown() {
    for (const auto& call : std::exchange(TheClient().pending, {})) {
        Abort(*call);
        call->callback = nullptr;
        Report(*call);
    }
    TheClient().thread.reset();
}

const FrameTask kReportOutcomes(FramePhase::Callbacks, ReportOutcomes);
const FrameTask kAwaitAll(FramePhase::Settle, AwaitAll);
const FrameTask kShutDown(FramePhase::ShutDown, ShutDown);

}  // namespace

HttpBody HttpBody::FormText(std::string_view text) {
    constexpr std::string_view kEscaped = " \"@&;:<>=?'/\\!#%+$,{}|^[]`";
    if (text.empty()) return Empty();
    HttpBody body{.contentType = "application/x-www-form-urlencoded"};
    // Unsigned, so that bytes above 127 format as two hex digits: "a é" in UTF-8 becomes
    // "a%20%c3%a9".
    for (unsigned char byte : text) {
        bool isPlain = byte >= ' ' && byte <= '~' && kEscaped.find(byte) == kEscaped.npos;
        body.content += isPlain ? std::string(1, byte) : fmt::format("%{:02x}", byte);
    }
    return body;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // Where a header was sent more than once, the first one wins.
    for (const auto& [sentName, value] : headers) {
        if (EqualsIgnoringCase(sentName, name)) return value;
    }
    return std::nullopt;
}

bool HttpCall::IsRunning() const { return state_ && !state_->reported; }

const HttpResponse& HttpCall::Response() const {
    static const HttpResponse none{.error = "There is no response yet"};
    return state_ && state_->reported ? *state_->reported : none;
}

void HttpCall::Cancel() const {
    if (IsRunning()) Abort(*state_);
}

// The copies of the call in the condition and in the awaiter keep its use count above 1 while the
// routine waits.
HttpCall::Awaiter HttpCall::operator co_await() const {
    return {Until([call = *this] { return !call.IsRunning(); }), *this};
}

HttpCall Http::Send(HttpRequest request) { return HttpCall(Begin(std::move(request))); }

HttpCall Http::Send(Owner owner, HttpRequest request, Callback callback) {
    // The owner can be set after Begin, because nothing looks at the pending calls until a frame
    // task runs.
    auto call = Begin(std::move(request));
    call->owner = std::move(owner);
    call->callback = std::move(callback);
    return HttpCall(std::move(call));
}

bool Http::IsBusy() { return !TheClient().pending.empty(); }
// Looked at only when a request begins; those under way go on.
void Http::SetOffline(bool offline) { TheClient().offline = offline; }

void Http::SetScriptPatience(std::chrono::milliseconds patience) { scriptPatience = patience; }
void Http::SetRoute(std::function<std::string(const std::string&)> route) { TheClient().route = std::move(route); }

/*
 * Runs libcurl transfers and file reads on one thread of its own. Start queues a job under the
 * mutex and wakes the loop in Run, which begins it, drives all transfers, fulfils the promises of
 * finished ones and drops what has ended. Only the queue, the stop flag and each job's abandoned
 * flag pass between the threads; the list of running transfers belongs to the loop.
 */
#include "engine/net/web_thread.h"

#include <curl/curl.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/net/http_transfer.h"

namespace {

constexpr std::string_view kFileScheme = "file://";
// libcurl wakes earlier for its sockets and time-outs, and so do we for a new job.
constexpr int kLongestSleepMilliseconds = 60'000;

// The game joins "file://" and a path without escaping it, so the path is first tried as it stands.
HttpResponse ReadLocalFile(const std::string& url) {
    constexpr int kOk = 200;
    std::string path = url.substr(kFileScheme.size());
    try {
        // The status makes a file look like a web answer; a failed read leaves it at 0.
        return {.status = kOk, .body = ReadFile(FileExists(path) ? path : PercentDecode(path))};
    } catch (const FileError& error) {
        return {.error = error.what()};
    }
}

CURLM* NewMultiHandle() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

// The job is declared before the transfer, which points into its request, and so outlives it. The
// destructor takes the handle out of the multi handle before the transfer frees it, as libcurl
// demands.
struct WebThread::Running {
    Running(std::shared_ptr<Job> startedJob, CURLM* all)
        : job(std::move(startedJob)), transfer(job->request), all(all) {
        curl_multi_add_handle(all, transfer.Handle());
    }
    ~Running() { curl_multi_remove_handle(all, transfer.Handle()); }

    std::shared_ptr<Job> job;
    HttpTransfer transfer;
    CURLM* all;
    bool finished = false;
};

// The thread is the last member, so everything Run uses exists before it starts.
WebThread::WebThread() : transfers_(NewMultiHandle()), thread_(&WebThread::Run, this) {}

WebThread::~WebThread() {
    // Set before the wake-up, or the loop could go back to sleep for up to a minute. The multi
    // handle is freed after the join, because the loop still uses it while clearing its list.
    stopping_ = true;
    curl_multi_wakeup(transfers_);
    thread_.join();
    curl_multi_cleanup(transfers_);
}

bool WebThread::IsForFile(const HttpRequest& request) {
    return request.allowFiles && request.url.starts_with(kFileScheme);
}

void WebThread::Start(std::shared_ptr<Job> job) {
    std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(job));
    curl_multi_wakeup(transfers_);
}

void WebThread::Abandon(Job& job) {
    job.abandoned = true;
    curl_multi_wakeup(transfers_);
}

void WebThread::Run() {
    auto takeWaiting = [this] {
        std::scoped_lock lock(mutex_);
        // Empties the queue in one step, so that Start never has to wait for a file read in Begin.
        return std::exchange(waiting_, {});
    };
    while (!stopping_) {
        for (auto& job : takeWaiting()) Begin(std::move(job));
        int stillRunning = 0;
        curl_multi_perform(transfers_, &stillRunning);
        ReportFinished();
        DropEnded();
        curl_multi_poll(transfers_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
    running_.clear();
}

void WebThread::Begin(std::shared_ptr<Job> job) {
    if (IsForFile(job->request)) {
        job->outcome.set_value(ReadLocalFile(job->request.url));
    } else {
        // Built in place in a list, whose elements never move: libcurl keeps pointers to the
        // transfer.
        running_.emplace_back(std::move(job), transfers_);
    }
}

void WebThread::ReportFinished() {
    int unread = 0;
    while (const CURLMsg* message = curl_multi_info_read(transfers_, &unread)) {
        for (Running& running : running_) {
            if (message->msg != CURLMSG_DONE || running.transfer.Handle() != message->easy_handle) continue;
            running.job->outcome.set_value(running.transfer.Finish(message->data.result));
            // Only marked here, because removing its handle would invalidate the message still
            // being read.
            running.finished = true;
        }
    }
}

void WebThread::DropEnded() {
    running_.remove_if([](const Running& running) { return running.finished || running.job->abandoned; });
}

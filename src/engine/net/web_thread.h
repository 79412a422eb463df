// The thread that runs all transfers, so that no name lookup, handshake or file read ever holds up a frame.
#pragma once

#include <atomic>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http.h"

class WebThread {
public:
    struct Job {
        HttpRequest request;
        // Not fulfilled once the job has been abandoned.
        std::promise<HttpResponse> outcome;
        std::atomic<bool> abandoned = false;
    };

    WebThread();
    // Abandons what is still running.
    ~WebThread();

    void Start(std::shared_ptr<Job> job);
    void Abandon(Job& job);

    static bool IsForFile(const HttpRequest& request);

private:
    struct Running;

    void Run();
    void Begin(std::shared_ptr<Job> job);
    void ReportFinished();
    void DropEnded();

    void* transfers_;  // libcurl's multi handle
    std::list<Running> running_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Job>> waiting_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

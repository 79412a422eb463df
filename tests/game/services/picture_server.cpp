/*
 * Runs an HTTP server on a loopback port of the system's choice, on a thread of its own from
 * construction to destruction. GET requests land in Serve, which counts them and then tries the
 * bodies a test has added, the redirects, the fixed text and last a picture file. The added bodies
 * are shared between the test's thread and the worker, so both sides take the mutex.
 */
#include "picture_server.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "engine/scene/resources.h"

struct PictureServer::Running {
    // Taken on the test's thread: the tests change the folder of the resources while the server's worker may read.
    const std::filesystem::path pictures = Resources::Folder() / "promo";
    httplib::Server server;
    int port = 0;
    std::atomic<int> requests = 0;
    std::mutex mutex;
    std::map<std::string, std::pair<std::string, std::string>> added;  // path: body and encoding
    std::thread thread;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        ++requests;
        // The lock lasts to the end of the if statement, so the references into the map hold while
        // the body is copied into the response.
        if (const std::scoped_lock lock(mutex); added.contains(request.path)) {
            const auto& [body, encoding] = added.at(request.path);
            if (!encoding.empty()) response.set_header("Content-Encoding", encoding);
            return response.set_content(body, "image/png");
        }
        if (request.path == "/go") return response.set_redirect(request.get_param_value("to"));
        // The target includes the query, so width and height must come in this order and with
        // these values.
        if (request.target == "/social/7/picture?width=64&height=32") return response.set_redirect("/reef.png");
        const bool isText = request.path.starts_with("/text") || request.path == "/junk.png";
        const std::filesystem::path file = pictures / request.path.substr(1);
        // An absent, unreadable or empty file gives an empty body, which the next line turns into
        // a 404.
        response.body = isText ? "some text" : FileExists(file) ? TryReadFile(file).value_or("") : "";
        if (response.body.empty()) response.status = 404;
    }
};

PictureServer::PictureServer() : running_(std::make_unique<Running>()) {
    Running& running = *running_;
    running.server.Get(".*", [&](const auto& request, auto& response) { running.Serve(request, response); });
    // The connection closes after one request, so an idle client cannot hold the only worker.
    running.server.set_keep_alive_max_count(1);
    // One worker: the library's handing of requests between its workers is unseen by the thread sanitizer, which
    // reports it as a race.
    running.server.new_task_queue = [] { return new httplib::ThreadPool(1); };
    running.port = running.server.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so Url can use it at once. The wait below
    // matters to the destructor: stop() does nothing to a server that is not yet running, and
    // join() would then never return.
    running.thread = std::thread([&] { running.server.listen_after_bind(); });
    while (!running.server.is_running()) std::this_thread::yield();
}

PictureServer::~PictureServer() {
    running_->server.stop();
    running_->thread.join();
}

void PictureServer::Add(const std::string& path, std::string body, std::string encoding) {
    const std::scoped_lock lock(running_->mutex);
    running_->added[path] = {std::move(body), std::move(encoding)};
}

std::string PictureServer::Url(const std::string& path) const {
    return Concat("http://127.0.0.1:", running_->port, "/", path);
}

int PictureServer::Requests() const { return running_->requests; }

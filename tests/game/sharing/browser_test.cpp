/*
 * Points the game's village service at a loopback HTTP server that answers each POST with an empty
 * page, then drives the browser to its empty message. Service and test run on separate threads,
 * with the server's address handed over in a script line before the menu opens.
 */
#include <httplib.h>

#include <gmock/gmock.h>

#include <thread>

#include "base/text.h"
#include "support/game_test.h"

namespace {

// A village service that has no villages at all.
class EmptyService {
public:
    EmptyService() {
        server_.Post(".*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"status":1,"message":"ok","total_page":0,"data":[]})", "application/json");
        });
        // One request per connection, so no idle client keeps a worker waiting while the
        // destructor joins the thread.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Binding comes before the thread starts, so port_ is already settled when Address reads
        // it.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~EmptyService() {
        server_.stop();
        thread_.join();
    }

    std::string Address() const { return Concat("http://127.0.0.1:", port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class BrowserTest : public GameTest {
protected:
    EmptyService service;
};

TEST_F(BrowserTest, AnEmptyCategorySaysSo) {
    Run(Concat("device addresses.villageService \"", service.Address(), "\""));
    Run(R"(include screens/menu.steps
        tap @UIWellcome/Visit
        until object NoVillages
        expect text "No villages here yet"
        expect no object NoInternet
        tap "Most liked"
        until object NoVillages)");
}

}  // namespace

// The game's web service, on this machine only: shared villages, the event log, a clock, the privacy policy and the
// pictures of promoted games. It serves from construction to destruction; docs/sharing.md lists its paths.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace desktop {

// The base that the game sees and stores, whatever port the service has.
inline constexpr std::string_view kVillageBase = "http://village.localhost";

class VillageService {
public:
    struct Options {
        std::filesystem::path folder;  // for its database
        int port = 0;                  // 0: any free one
        // Gets each logged event, on one of the service's threads: its path with the query, and its JSON body.
        std::function<void(const std::string& target, const std::string& body)> onEvent;
    };

    // Throws std::runtime_error when it cannot have the port.
    explicit VillageService(Options options);
    ~VillageService();

    // "http://127.0.0.1:<port>"
    std::string Address() const;

private:
    class Server;

    std::unique_ptr<Server> server_;
};

}  // namespace desktop

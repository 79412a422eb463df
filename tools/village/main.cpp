// brickmoor-village FOLDER PORT: the village service alone, for several players on this machine to share.

#include <csignal>
#include <cstdio>

#include "base/log.h"
#include "base/text.h"
#include "desktop/village/village_service.h"

int main(int argc, char** argv) try {
    const int port = argc == 3 ? TryParseInt(argv[2]).value_or(-1) : -1;
    if (port < 0 || port > UINT16_MAX) {
        std::fputs("usage: brickmoor-village FOLDER PORT (0 for any free one)\n", stderr);
        return 2;
    }

    // Blocked before the service's threads start, so that they all leave these signals to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const auto print = [](const std::string& target, const std::string& body) { Log::Info(target + " " + body); };
    const desktop::VillageService service({.folder = argv[1], .port = port, .onEvent = print});
    Log::Info("Serving at " + service.Address());
    int received = 0;
    return sigwait(&endings, &received);
} catch (const std::runtime_error& error) {
    Log::Error(Concat("The village service did not start: ", error.what()));
    return 1;
}

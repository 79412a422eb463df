// Opens the game's links: web pages in the player's browser, and store pages as a small sheet. Links come from remote
// values and from the web, so anything else is refused.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/core/context.h"

namespace desktop {

class LinkOpener : public Referable {
public:
    // Gets a web link as its only argument. While this is empty, web links only enter the call log.
    std::string program;
    // May send a web link elsewhere, such as to a service on this machine.
    std::function<std::string(const std::string& link)> route;

    explicit LinkOpener(Context& context);

    void Open(std::string_view link);

private:
    void OpenInBrowser(std::string link);
    void ReapChildren();

    Context& context_;
    std::vector<pid_t> children_;
};

}  // namespace desktop

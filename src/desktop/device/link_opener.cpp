/*
 * Sorts each link by its scheme and logs what became of it. A web link goes through the optional
 * route and then to the browser program as a child process, a market link becomes a sheet, and the
 * rest is refused with a warning. Children are collected once a frame, so opening a link never
 * waits for the browser.
 */
#include "desktop/device/link_opener.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "base/log.h"
#include "base/text.h"
#include "desktop/core/desktop_files.h"
#include "desktop/views/sheet.h"

namespace desktop {
namespace {

bool HasScheme(std::string_view link, std::string_view scheme) {
    // substr stops at the end of a short link, which then simply differs from the scheme.
    return EqualsIgnoringCase(link.substr(0, scheme.size()), scheme);
}

// A zero byte would cut the argument short.
bool IsWebLink(std::string_view link) {
    return (HasScheme(link, "http://") || HasScheme(link, "https://")) && link.find('\0') == link.npos;
}

// "market://details?id=PACKAGE&more"
std::string PackageOf(std::string_view link) {
    for (const std::string& field : Split(link.substr(link.find('?') + 1), '&')) {
        if (field.starts_with("id=")) return PercentDecode(field.substr(3));
    }
    return std::string(link);
}

// The test store knows the games that this desktop's remote values promote, by their name and their line.
Sheet::Listing ListingOf(const std::string& package) {
    Json promotion = kRemoteConfigFile.Read()["cf_game_promo_android"];
    // The promotion may be an object or text that holds one; text that does not parse leaves no
    // games, and the package name becomes the title.
    if (promotion.IsText()) promotion = Json::TryParse(promotion.AsText()).value_or(Json());
    for (const Json& game : promotion["games"].Items()) {
        if (game["pkg"].TextOr() == package && !game["name"].TextOr().empty()) {
            return {game["name"].TextOr(), game["des"].TextOr()};
        }
    }
    return {package, ""};
}

}  // namespace

LinkOpener::LinkOpener(Context& context) : context_(context) {
    context_.eachFrame.Add(this, &LinkOpener::ReapChildren);
}

void LinkOpener::Open(std::string_view link) {
    std::string_view outcome = "refused";
    if (IsWebLink(link)) {
        outcome = "browser";
        OpenInBrowser(route ? route(std::string(link)) : std::string(link));
    } else if (HasScheme(link, "market://")) {
        outcome = "store page";
        Sheet::ForStorePage(ListingOf(PackageOf(link)));
    } else {
        Log::Warning(fmt::format("Refused to open the link {}", link));
    }
    // Logs the link as the game gave it, not the routed one.
    context_.calls.Add("device", "OpenLink", {std::string(link)}, outcome);
}

void LinkOpener::OpenInBrowser(std::string link) {
    if (program.empty()) return;

    // The browser may outlive the game, so it must not inherit the game's locks and sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    // The link is one element of the argument array, and no shell reads it, so characters such as
    // & and ; have no effect.
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) return Log::Error(fmt::format("Cannot run {}: {}", program, std::strerror(error)));
    children_.push_back(child);
}

void LinkOpener::ReapChildren() {
    // waitpid gives 0 while the child still runs; its pid or an error ends the tracking. Without
    // this call, closed browsers would remain as zombies.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace desktop

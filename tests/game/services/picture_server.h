// A web server on this machine. It serves "/NAME.png" from the packaged promotion pictures, "/text...", "/junk.png",
// "/go?to=ADDRESS" and one player's picture under "/social".
#pragma once

#include <memory>
#include <string>

class PictureServer {
public:
    PictureServer();
    ~PictureServer();

    std::string Url(const std::string& path) const;
    int Requests() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

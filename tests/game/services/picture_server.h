// A web server on this machine. It serves "/NAME.png" from the packaged promotion pictures, "/text...", "/junk.png",
// "/go?to=ADDRESS", one player's picture under "/social", and whatever a test adds.
#pragma once

#include <memory>
#include <string>

class PictureServer {
public:
    PictureServer();
    ~PictureServer();

    // Served as it is, under that content encoding when one is given.
    void Add(const std::string& path, std::string body, std::string encoding = "");
    std::string Url(const std::string& path) const;
    int Requests() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

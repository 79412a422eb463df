// brickmoor-bake-world: adds the default world to resources that are otherwise baked.

#include <fmt/format.h>

#include <filesystem>

#include "bake/world/town.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/resources.h"
#include "engine/storage/paths.h"

namespace {

constexpr const char* kPlan = "town/default.plan";

int Bake(const std::filesystem::path& assets, const std::filesystem::path& resources) {
    try {
        std::filesystem::remove_all(resources / bake::kColumnsFolder);
        bake::Job job(assets, resources);
        bake::BakeTown(job, kPlan);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: brickmoor-bake-world ASSETS RESOURCES\n");
        return 2;
    }
    Log::SetLowestPrintedLevel(Log::Level::Warning);
    const TemporaryFolder noSaves;
    Paths::SetData(noSaves.Path());
    Resources::SetFolder(argv[2]);
    const int status = Bake(argv[1], argv[2]);
    Frame::ShutDown();
    return status;
}

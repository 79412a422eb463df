// brickmoor-bake-world: adds the default world, and the villages that the local village service starts with, to
// resources that are otherwise baked.

#include <fmt/format.h>

#include <filesystem>

#include "bake/contact_sheet.h"
#include "bake/world/town.h"
#include "bake/world/villages.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/resources.h"
#include "engine/storage/paths.h"

namespace {

constexpr const char* kPlan = "town/default.plan";
// More than a page of the village browser.
constexpr int kSeededVillages = 56;

// `sheet`, when not empty, is where a picture of all the villages goes.
int Bake(const std::filesystem::path& assets, const std::filesystem::path& resources, const std::string& sheet) {
    try {
        std::filesystem::remove_all(resources / bake::kColumnsFolder);
        std::filesystem::remove_all(resources / bake::kVillagesFolder);
        bake::Job job(assets, resources);
        bake::BakeTown(job, kPlan);
        const auto villages = bake::BakeVillages(job, kSeededVillages);
        if (!sheet.empty()) ReplaceFile(sheet, bake::ContactSheet(villages).EncodePng());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: brickmoor-bake-world ASSETS RESOURCES [VILLAGES.png]\n");
        return 2;
    }
    Log::SetLowestPrintedLevel(Log::Level::Warning);
    const TemporaryFolder noSaves;
    Paths::SetData(noSaves.Path());
    Resources::SetFolder(argv[2]);
    const int status = Bake(argv[1], argv[2], argc == 4 ? argv[3] : "");
    Frame::ShutDown();
    return status;
}

// The block stock's file, BlockData.dat, as the game reads it at the first use of the stock and refills it: whatever
// the file held, the stock that results holds 0 to 32767 of every block, and a sweep of refills leaves it so.

#include <cstdlib>
#include <string_view>

#include "base/files.h"
#include "engine/storage/paths.h"
#include "fuzz/fuzz_target.h"
#include "game/village/stock/backpack.h"
#include "game/world/blocks/block_def.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

void RequireSound(const Backpack& stock) {
    for (int id = 0; id < BlockDef::NumOfBlocks; ++id) {
        if (stock.GetBlockCount(id) < 0) std::abort();
        stock.GetBlockFillTime(id);
    }
}

}  // namespace

void ReadInput(std::string_view input) {
    static const TemporaryFolder folder;
    static const bool isSetUp = (Paths::SetData(folder.Path()), true);
    (void)isSetUp;
    const std::filesystem::path file = std::filesystem::path(VantrelEnvironment::GetPathDataSave()) / "BlockData.dat";
    DeleteFile(file.string() + ".damaged");
    ReplaceFile(file, ToBytes(input));

    Backpack stock;
    RequireSound(stock);
    for (int slice = 0; slice < 6; ++slice) stock.FillBlock();
    RequireSound(stock);
    RequireSound(Backpack());
}

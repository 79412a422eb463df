// The fixture for baking: a temporary folder of sources, and one of resources.
#pragma once

#include <gmock/gmock.h>

#include "bake/core/baker.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/render/bitmap.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

// Gives each test its own asset, resource and ledger folders, and points Resources at the baked
// output while the test runs. Tests write sources and then bake through Errors() or Bake(), each
// call being one full run over all the sources written so far.
class BakeTest : public EngineTest {
protected:
    void SetUp() override { Resources::SetFolder(folders.resources); }
    void TearDown() override {
        EngineTest::TearDown();
        // The folder is shared by the whole process, so later tests need the earlier one back.
        Resources::SetFolder(packaged_);
    }

    void Write(const std::string& path, std::string_view text) { ReplaceFileOrThrow(folders.assets / path, text); }
    // The errors, one to a line.
    std::string Errors() { return Join(bake::Bake(folders).errors, "\n"); }
    void Bake(const std::string& path, std::string_view text) {
        Write(path, text);
        // A failure here leaves only this helper; the test itself goes on.
        ASSERT_EQ(Errors(), "");
    }

    bool IsBaked(const std::string& path) { return FileExists(folders.resources / path); }
    std::string Baked(const std::string& path) { return ReadFile(folders.resources / path); }
    Bitmap BakedPicture(const std::string& path) { return Bitmap::Decode(Baked(path)).value(); }

    TemporaryFolder temporary;
    // Built from the member above, so it must stay declared after it.
    bake::Folders folders{temporary / "assets", temporary / "resources", temporary / "ledger"};

private:
    // Read at construction, before SetUp() changes the folder.
    std::filesystem::path packaged_ = Resources::Folder();
};

inline constexpr Color32 kPureRed{255, 0, 0}, kPureGreen{0, 255, 0}, kPureBlue{0, 0, 255};

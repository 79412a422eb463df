// The entry point of every test program. An exception that the engine caught fails the test in which it was thrown.

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/fault.h"

namespace {

class FaultListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : TakeFaults()) ADD_FAILURE() << "Caught by the engine: " << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultListener);
    return RUN_ALL_TESTS();
}

// The real start-up scene, which stays behind its splash so that no screen uses the services under test.
#pragma once

#include <gmock/gmock.h>

#include "base/text.h"
#include "desktop/stand_ins.h"
#include "engine/storage/settings.h"
#include "game/services/fir_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "support/game_test.h"

class ServicesTest : public GameTest {
protected:
    // Returns before the services have been answered.
    void Begin(const std::string& before = "") {
        Run("standin consent accept\nremote clear\nset time_splash_scr 100000\n" + before + "\nlaunch");
        SDKManager::Instance->IndexSceneLoading = 0;
    }

    void Launch(const std::string& before = "") {
        Begin(before);
        Step(kFramesForAnswers);
    }

    // A script's line that sets a remote value.
    static std::string Remote(std::string_view key, std::string_view value) {
        return Concat("remote ", key, " \"", ReplaceAll(ReplaceAll(value, "\\", "\\\\"), "\"", "\\\""), "\"\n");
    }

    // Another fetch and parse pass, as a later launch would make.
    void Fetch(std::string_view key, std::string_view value) {
        Run(Remote(key, value));
        platform::Backend::Get().Fetch(0, [] { FIRhelper::Instance->fetchRemote(); });
        Step(kFramesForAnswers);
    }

    static int Calls(std::string_view part) { return desktop::StandIns::Get().calls.Count(part); }
    static std::vector<std::string> CallsWith(std::string_view part) {
        std::vector<std::string> lines = desktop::StandIns::Get().calls.Lines();
        std::erase_if(lines, [&](const std::string& line) { return !Contains(line, part); });
        return lines;
    }

    static constexpr int kFramesForAnswers = 10;
};

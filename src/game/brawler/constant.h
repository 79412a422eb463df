// The brawler's tuning values, layer names and display names. Times are seconds.
#pragma once

#include <string>
#include <vector>

#include "game/brawler/type_job.h"

enum class StateCapText;

namespace brawlix {

class Constant {
public:
    // A speed times the physics step is units a second: 175 is 3.5.
    static constexpr float SpeedCharOrigin = 175;
    static constexpr float SpeedItemBonus = 200;
    static constexpr float speedAnimRunOrigin = 1.75f;
    static constexpr float speedAnimRunItemSpeed = 2.5f;

    static constexpr int totalMaxBot = 18;
    static constexpr int pointOriginChar = 20;
    static constexpr int secondPlayMapBonus = 40;

    static constexpr float timeProtectCharacter = 3;
    static constexpr float durationRevive = 10;
    static constexpr float timeWaitAtkChar = 0.7f;
    static constexpr float timeWaitAtkObj = 0.5f;
    static constexpr float timeWaitChangeTarget = 1;
    static constexpr float durationUseItemSpeed = 12;
    static constexpr float durationUseItemProtect = 7.5f;
    static constexpr float timeLifeRune = 40;

    static constexpr int SIZE_WIDTH_UI = 960;
    static constexpr int SIZE_HEIGHT_UI = 540;

    static constexpr const char* layerDefault = "Default";
    static constexpr const char* layerPlayer = "PlayerBRX";
    static constexpr const char* layerBreakableObj = "BreakableObject";
    static constexpr const char* layerBrokenPieces = "BrokenPieces";
    static constexpr const char* layerObstacleMid = "Obstacle";
    static constexpr const char* layerObstacleBound = "ObstacleBound";
    static constexpr const char* layerLand = "Land";
    static constexpr const char* layerPreview = "Skin";
    static constexpr const char* layerSensor = "SensorBRX";  // triggers that notice only fighters and crates
    static constexpr const char* layerPet = "PetBRX";

    // Always in capitals, whatever is asked for; empty for no job.
    static std::string getNameJob(Type_Job type, StateCapText capTxt = {});
    // Names for bots. Up to 20 are all different.
    static std::vector<std::string> getRandNamePlayer(int sizeList);
};

}  // namespace brawlix

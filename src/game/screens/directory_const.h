// The resource paths of the game modes' templates.
#pragma once

struct DirectoryConst {
    static constexpr const char* brawlix = "GameSource/GameBrawlix_V1";
    static constexpr const char* pyrelorn = "GameSource/Pyrelorn";
    static constexpr const char* brackwyn = "GameSource/iOS/GameWorld";
    static constexpr const char* miniGame = "GameSource/iOS/MiniGame";
};

// How gameplay tells the quests what the player has done. One report feeds the daily quests, the achievements and the
// city chain, whichever care, and saves the counts.
#pragma once

enum class QuestEvent {
    BlockUsed,
    BlockRecovered,
    AnimalUsed,
    HouseDecorated,
    QuickBuilt,
    BuildingFinished,
    LevelReached,

    MetreRun,
    MetreRidden,
    MetreDriven,
    Teleported,

    AnimalTapped,
    PersonGreeted,
    HandShaken,
    AnimalKilled,
    PersonKilled,
    PlonkoKilled,

    HouseBought,
    SkinUnlocked,
    GunUnlocked,  // besides SkinUnlocked
    RideUnlocked,
};

// Does nothing outside the main scene.
void ReportQuestEvent(QuestEvent event);

// Props that spray coins when tapped: chests and garbage bags. They are "Chest" and "Garbage" in the item pool, and are
// full again whenever they come out of it.
#pragma once

#include "game/world/editing/interact_able.h"

class Treasure : public InteractAble {
public:
    int speed = 70;  // scales the force that throws the coins
    bool isOpen = false;

    // Always consumes the tap.
    bool OnClickAction(Object& go, Vec3 hitPoint);
    void GetDropItem();

protected:
    // Ranges to draw from; whole numbers leave out their upper end.
    struct Spray {
        Int2 droppedQuantity;
        Vec2 sideways;
        Int2 upwards;
    };

    explicit Treasure(const Spray& spray) : spray_(spray) {}

private:
    virtual void PlayOpening() = 0;

    void AtCreation() override;
    void AtEnable() override { isOpen = false; }
    void EachFrame() override;

    Spray spray_;
};

class Chest : public Treasure {
public:
    Chest() : Treasure({.droppedQuantity = {5, 15}, .sideways = {0.5f, 1.5f}, .upwards = {5, 10}}) {}

    // Shuts the lid.
    void Initialized();

private:
    void PlayOpening() override;
};

class Garbage : public Treasure {
public:
    Garbage() : Treasure({.droppedQuantity = {3, 6}, .sideways = {0.45f, 1}, .upwards = {2, 5}}) {}

private:
    void PlayOpening() override;
};

// The block cursor: a box that InputControllor keeps on whatever is under the finger. A tap on it places what the
// player holds, and a long press removes the block.
#pragma once

#include "base/event.h"
#include "base/math.h"
#include "engine/scene/component.h"
#include "game/world/voxel/vector3i.h"

class Item;
class Player;

class CubeSelector : public Component {
public:
    static constexpr const char* kTag = "Selector";

    static inline bool EnableClick = true;
    static inline bool EnableHold = true;
    // The mouse's right button digs at once where a finger must hold; the egg's lesson turns that off, so that a
    // stray right click cannot take the egg away before it is tapped.
    static inline bool EnableSecondButtonHold = true;
    // The cursor stays where the tutorial has put it.
    static inline bool FixedPosition = false;
    // A tap has placed a block or hung up an item.
    static inline Event<> BlockAdded;

    // Of the last tap: the face, and the point as seen from the box's middle.
    Vector3i Direct;
    Vec3 RayOffset;
    // The box's shape, which takes effect with the next SetPosition.
    Vec3 scale{1};
    Vec3 center;  // from the middle of the cell

    Vector3i Position() const { return position_; }
    void SetPosition(Vector3i cell);

    // Whether the tap was consumed.
    bool OnClick(Object& player, Vec3 hitPoint);
    bool OnHold();

    // How many quarter turns make a block of this kind face the camera.
    static int GetRotationId(int block);
    // Whether there is room for the block in the cell.
    bool HasBlock(Vector3i position, int block, int rotation) const;
    // A tool for testing: lays a thick slab high over the player.
    void DelBlock();

private:
    void AtCreation() override;

    bool AimLiquid(int liquid);
    bool UseItem(Player& player, Item& item);
    bool AddItem(Player& player, Item& item, Vector3i pos);
    bool AddBlock(Player& player, Item& item);
    bool AddAnimal(Player& player, Item& item, Vector3i pos);
    bool FitsOntoSlab(int slab, bool isUpperHalf, int block) const;
    void RemoveBlock();

    Vector3i position_;
};

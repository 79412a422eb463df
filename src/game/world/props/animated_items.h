// Blocks whose picture steps through frames from the moment they appear.
#pragma once

#include <functional>
#include <vector>

#include "game/world/items/world_item.h"

class Material;
class Mesh;
class Texture;

class FrameAnimatedItem : public Vantrel::Item {
public:
    // Set by the template.
    bool isLoop = false;
    float frame = 0.25f;  // seconds
    int frameCount = 1;

    // Hears of each frame before it shows, and of `frameCount` after the last.
    std::function<void(int)> callEvent;

protected:
    virtual Routine PlayAnimation();

private:
    virtual void ShowFrame(int number) = 0;
    virtual void ShowEnd() {}

    void AtEnable() override;
};

// A cube that looks like another kind of block. Each frame shows the next tiles to the right, and in the end it is
// gone.
class AnimationBlock : public FrameAnimatedItem {
public:
    int refDefId = 0;

private:
    void ShowFrame(int number) override;
    void ShowEnd() override;
};

// A model whose coordinates span one tile. Each frame shows the next tile of the atlas.
class AnimationItem : public FrameAnimatedItem {
public:
    int texture = 0;  // the first

private:
    void ShowFrame(int number) override;

    std::vector<Vec4> uvs_;  // as the model came
};

class Campfire : public FrameAnimatedItem {
public:
    Ref<Material> fireMat;
    std::vector<Ref<Texture>> fireText;

    // Gives nothing back.
    void PickItem() override;

private:
    void ShowFrame(int number) override;
};

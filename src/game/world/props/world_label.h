// A label over something in the world, such as a name or a countdown, kept readable: it draws over the blocks, and it
// is left out while it would run off the screen, lie under a button, lie over a label nearer the camera or hide
// something that must stay in sight.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Camera;
class Renderer;

class WorldLabel : public Component {
public:
    // Set by the template: the text, and what shows and hides with it, such as a picture beside it.
    Ref<ui::WorldText> text;
    std::vector<Ref<Renderer>> companions;

    // Where it lies on the screen, in pixels; empty behind the camera.
    Rect ScreenRect(const Camera& camera) const;
    // Shows the labels that are clear and hides the others, nearest first; tells how many show. Each frame does this
    // once on its own.
    static int ArrangeAll(const Camera& camera);

    // Keeps every label out of a picture that the player takes of the world while it lives, such as the village's
    // picture: names of passers-by do not belong in it. The labels come back as they were.
    class LeftOutOfPicture {
    public:
        LeftOutOfPicture();
        ~LeftOutOfPicture();
        LeftOutOfPicture(const LeftOutOfPicture&) = delete;
        LeftOutOfPicture& operator=(const LeftOutOfPicture&) = delete;
    };

private:
    void AtStart() override;
    void AtEnable() override;
    void AtDisable() override;
    void AfterFrame() override;
    void Show(bool shown);
};

// Marks what no label may hide, such as the arrow over the next cell of a site: a label that would lie over the
// renderers of its object is left out.
class KeptClearOfLabels : public Component {
public:
    // Where it lies on the screen, in pixels; empty while nothing of it shows.
    Rect ScreenRect(const Camera& camera) const;

private:
    void AtEnable() override;
    void AtDisable() override;
};

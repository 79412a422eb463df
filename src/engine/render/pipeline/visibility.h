// Knows the running renderers, and which of them a camera sees. It needs no OpenGL.
#pragma once

#include <vector>

#include "engine/render/frustum.h"
#include "engine/scene/layer.h"

class Renderer;

class Visibility {
public:
    struct Sighting {
        Renderer* renderer;
        Bounds bounds;
    };

    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);

    // Notes where each renderer is, for the finds that follow until Forget. Nothing may move in between: it is for the
    // drawing of a frame or picture, whose renderers must not change the scene.
    static void Survey();
    static void Forget();

    // In the order of enabling.
    static std::vector<Sighting> Find(const Frustum& frustum, LayerMask layers);
    // Tells every renderer whether some enabled camera has it in view, and forgets the survey.
    static void UpdateSeen();

private:
    static void CloseGaps();
};

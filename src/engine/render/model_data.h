// A box model as plain data, and its packaged form, PATH.model. The baker writes it and Model reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/mesh_data.h"

struct ModelData {
    // The number of the mesh part that holds each kind of surface.
    enum Surface { kSolid, kCutout, kTranslucent, kGlowing, kSurfaces };

    struct Node {
        std::string name;
        int parent = -1;  // always an earlier node
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        bool active = true;
        MeshData mesh;
    };

    std::vector<Node> nodes;  // the first is the root, named after the model
    Bitmap texture;

    // The active nodes in their rest pose as one mesh: all of them, or those from the node of this name down.
    MeshData Merged(std::string_view from = {}) const;

    std::string Encode() const;
    // Throws FormatError when the bytes are damaged.
    static ModelData Decode(std::string_view bytes);
};

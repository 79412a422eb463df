/*
 * Flattens the tree of nodes into one mesh, and turns a model into bytes and back. The bytes hold
 * the texture as a PNG, the number of nodes, and then the nodes in order. One Transfer serves both
 * ways, so the order of fields cannot differ between writing and reading.
 */
#include "engine/render/model_data.h"

#include <cstring>

#include "base/bytes.h"
#include "base/text.h"

namespace {

// Values are stored as they lie in memory: resources are baked by the build that uses them.
class Writer {
public:
    template <class T>
    void Value(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class List>
    void Items(const List& list) {
        Value<uint32_t>(list.size());
        for (const auto& item : list) Value(item);
    }

    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <class T>
    void Value(T& value) {
        std::memcpy(&value, bytes_.Take(sizeof value).data(), sizeof value);
    }
    size_t Count() {
        uint32_t count = 0;
        Value(count);
        // An item takes at least one byte, so with 5 bytes left a count of 6 must be wrong.
        // Checked before anything is resized to it.
        if (count > bytes_.Remaining()) throw FormatError("The model is cut short");
        return count;
    }
    template <class List>
    void Items(List& list) {
        list.resize(Count());
        for (auto& item : list) Value(item);
    }

private:
    ByteReader bytes_;
};

// Reads or writes, as the stream does.
template <class Stream>
void Transfer(Stream& stream, ModelData::Node& node) {
    stream.Items(node.name);
    stream.Value(node.parent);
    stream.Value(node.position);
    stream.Value(node.rotation);
    stream.Value(node.scale);
    stream.Value(node.active);
    stream.Items(node.mesh.positions);
    stream.Items(node.mesh.normals);
    stream.Items(node.mesh.uvs);
    // A fixed number of parts spares storing their count: when writing, empty lists stand in for
    // the parts that a node lacks.
    node.mesh.parts.resize(ModelData::kSurfaces);
    for (MeshData::Indices& part : node.mesh.parts) stream.Items(part);
}

}  // namespace

MeshData ModelData::Merged(std::string_view from) const {
    struct State {
        Mat4 matrix{1};
        bool active = true;
        bool wanted = false;
    };
    std::vector<State> states;
    MeshData merged;
    for (const Node& node : nodes) {
        State state = node.parent < 0 ? State{.wanted = from.empty()} : states[node.parent];
        state.matrix *= ComposeMatrix(node.position, node.rotation, node.scale);
        // The named node counts as active even when it or a parent is switched off, and its
        // children go on from there.
        state.active = (state.active && node.active) || node.name == from;
        state.wanted |= node.name == from;
        if (state.active && state.wanted) merged.Append(node.mesh, state.matrix);
        // Kept for skipped nodes too, as children find their parent's state by index.
        states.push_back(state);
    }
    return merged;
}

std::string ModelData::Encode() const {
    Writer writer;
    writer.Items(texture.EncodePng());
    writer.Value<uint32_t>(nodes.size());
    // A copy, since Transfer may add parts to the node.
    for (Node node : nodes) Transfer(writer, node);
    return writer.bytes;
}

ModelData ModelData::Decode(std::string_view bytes) {
    Reader reader(bytes);
    std::string png;
    reader.Items(png);
    ModelData model{std::vector<Node>(reader.Count()), Bitmap::Decode(png).value_or(Bitmap())};
    if (model.nodes.empty() || model.texture.IsEmpty()) throw FormatError("The model has no root or no texture");
    for (int index = 0; Node & node : model.nodes) {
        Transfer(reader, node);
        // Node 3 may have parent 0, 1 or 2, and node 0 none. Merged and Model::BuildInto index by
        // parent without a check.
        if (node.parent >= index || (node.parent < 0 && index > 0)) throw FormatError("The model's nodes are no tree");
        ++index;
    }
    return model;
}

// Named layers, which cameras, colliders and queries use to pick objects. A name becomes a layer when first used.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Holds only an index into the shared list of names, so copies are cheap and comparison needs no
// text.
class Layer {
public:
    // LayerMask keeps one bit for each layer in 64 bits, so this cannot grow without widening the
    // mask.
    static constexpr int kMost = 64;

    Layer() = default;  // "Default"
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    int Index() const { return index_; }
    const std::string& Name() const;

    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

class LayerMask {
public:
    LayerMask() = default;  // no layer
    // Layers with index 0 and 3 give binary 1001, which is 9. Duplicates change nothing.
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits_ |= uint64_t{1} << layer.Index();
    }

    // Sets all 64 bits, so it also covers layers that get their names later.
    static LayerMask All() { return ~LayerMask(); }
    static LayerMask AllBut(LayerMask excluded) { return ~excluded; }

    bool Has(Layer layer) const { return bits_ >> layer.Index() & 1; }

    LayerMask operator~() const { return FromBits(~bits_); }
    LayerMask operator|(LayerMask other) const { return FromBits(bits_ | other.bits_); }
    LayerMask operator&(LayerMask other) const { return FromBits(bits_ & other.bits_); }
    bool operator==(const LayerMask&) const = default;

private:
    static LayerMask FromBits(uint64_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    uint64_t bits_ = 0;
};

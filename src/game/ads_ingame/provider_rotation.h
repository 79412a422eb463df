// The order in which the in-world ad managers ask their networks, read from a remote list.
#pragma once

#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"

// The types of a list joined by ",", in its order and with its repeats, keeping only the pieces that are decimal
// numbers of a type in `present`.
std::vector<int> ParseProviderRotation(std::string_view datalist, const std::vector<int>& present);
// Whether the list has any piece at all; one with none means every provider.
bool HasListPieces(std::string_view datalist);

// The decimal numbers of a list joined by ","; other pieces are dropped.
std::vector<int> ParseNumberList(std::string_view datalist);

// An ad manager's networks, filed by type, and the rotation in which it asks them. `kTypeOf` is the member of a
// network that holds its type.
template <class Provider, auto kTypeOf>
class ProviderRotation {
public:
    std::vector<Ref<Provider>> listAdRes;      // set by the template, in scene order
    OrderedMap<int, Ref<Provider>> listAdUse;  // by type, the first network of each, in scene order
    std::vector<int> ListTypeAdUse;            // the rotation; a type may come more than once

    // The rotation of every network, in scene order.
    void addRes2Use() {
        ListTypeAdUse.clear();
        for (const Ref<Provider>& provider : listAdRes) {
            if (provider) ListTypeAdUse.push_back(TypeOf(*provider));
        }
    }

protected:
    void FileProviders() {
        for (const Ref<Provider>& provider : listAdRes) {
            if (provider) listAdUse.try_emplace(TypeOf(*provider), provider);
        }
    }

    // From types joined by ","; a list without a piece stands for every network.
    void SetRotation(std::string_view datalist) {
        if (!HasListPieces(datalist)) return addRes2Use();
        std::vector<int> present;
        for (const auto& [type, provider] : listAdUse) present.push_back(type);
        ListTypeAdUse = ParseProviderRotation(datalist, present);
    }

    // On a copy of the list, which a network may change as it is called.
    template <class Fn>
    void forEachProvider(Fn&& fn) {
        for (const auto& [type, provider] : OrderedMap(listAdUse)) {
            if (provider) fn(*provider);
        }
    }

private:
    static int TypeOf(const Provider& provider) { return static_cast<int>(provider.*kTypeOf); }
};

// A hash map that is walked in insertion order. It has the standard maps' operations, and like std::map it keeps
// references and iterators valid while other entries come and go.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

// Text keys are looked up by view, so that a literal costs no allocation.
template <class Key>
using LookupKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

// The list owns the entries and gives the order; the hash index only finds them. For text keys the
// index holds views of the strings inside the list nodes, which stay put until their entry is
// erased.
template <class Key, class Value, class Hash = std::hash<LookupKey<Key>>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;
    using Lookup = LookupKey<Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { Fill(entries); }
    // Copying member by member would leave the index pointing into the other map's list, so the
    // entries are added anew. Moving hands over the nodes themselves, and the index still fits
    // them.
    OrderedMap(const OrderedMap& other) { Fill(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The copy is complete before the move starts, so a copy that throws leaves this map as it
    // was.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool contains(const Lookup& key) const { return index_.contains(key); }
    iterator find(const Lookup& key) {
        auto found = index_.find(key);
        return found == index_.end() ? end() : found->second;
    }
    const_iterator find(const Lookup& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    Value& at(const Lookup& key) { return index_.at(key)->second; }
    const Value& at(const Lookup& key) const { return index_.at(key)->second; }

    // A missing key is added with a value-initialized value, so a number starts at 0.
    Value& operator[](const Lookup& key) { return try_emplace(key).first->second; }

    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const Lookup& key, Arguments&&... arguments) {
        // For a key already present, the arguments are left unused and the old value stays.
        if (auto found = find(key); found != end()) return {found, false};
        auto added = entries_.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                      std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        // The index takes its key from the new node, not from the parameter, whose text may be
        // gone after the call.
        index_.emplace(added->first, added);
        return {added, true};
    }

    iterator erase(const_iterator entry) {
        // The index entry goes first, while the key that it views still exists. The entry must not
        // be end().
        index_.erase(entry->first);
        return entries_.erase(entry);
    }
    size_t erase(const Lookup& key) {
        auto found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }
    void clear() {
        index_.clear();
        entries_.clear();
    }

    // Order counts: a, b differs from b, a.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    // Of entries with the same key, the first one wins.
    template <class Entries>
    void Fill(const Entries& entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }

    std::list<value_type> entries_;
    std::unordered_map<Lookup, iterator, Hash> index_;
};

// The value under a key of any map, or null.
template <class Map, class Key>
auto* FindIn(Map& map, const Key& key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Returns a copy, so changing the result leaves the map alone.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

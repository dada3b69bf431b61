/*
 * Keeps the pairs in a plain vector and finds a key by comparing from the front, so a lookup slows
 * with size but a key type needs only equality, no order or hash. New keys are appended by
 * operator[], which Set also uses.
 */
#pragma once
#include <algorithm>
#include <utility>
#include <vector>

// A map that keeps its keys in insertion order, as the save texts list them.
template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // A missing key is appended with a default value, so even a read through this adds it. The
    // reference points into the vector and may dangle after a later insertion or erase.
    V& operator[](const K& key) {
        if (auto it = find(key); it != items_.end()) return it->second;
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    // Adds or replaces, keeping the key's first place.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    iterator find(const K& key) {
        return std::find_if(items_.begin(), items_.end(), [&](const value_type& p) { return p.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(items_.begin(), items_.end(), [&](const value_type& p) { return p.first == key; });
    }
    bool contains(const K& key) const { return find(key) != items_.end(); }
    // Looks up without adding. The pointer lasts only until the map's entries next change.
    const V* Get(const K& key) const {
        auto it = find(key);
        return it == items_.end() ? nullptr : &it->second;
    }
    // Later entries move up and keep their order; a key erased and added again goes to the end.
    bool erase(const K& key) {
        auto it = find(key);
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }
    void clear() { items_.clear(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    // Order counts: a, b and b, a with the same values are not equal.
    bool operator==(const OrderedMap& o) const { return items_ == o.items_; }

private:
    std::vector<value_type> items_;
};

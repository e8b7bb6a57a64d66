#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace quillaby {

/// A small map that remembers the order in which its keys first came. Adding a key may move the other values.
template <class Key, class Value>
class OrderedMap {
public:
    template <class Query>
    const Value* Find(const Query& key) const {
        const auto entry = std::find_if(begin(), end(), [&](const auto& candidate) { return candidate.first == key; });
        return entry == end() ? nullptr : &entry->second;
    }

    template <class Query>
    Value* Find(const Query& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    /// Appends a default value for a key that is new.
    template <class Query>
    Value& operator[](const Query& key) {
        Value* value = Find(key);
        return value ? *value : entries_.emplace_back(Key(key), Value()).second;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<Key, Value>> entries_;
};

}  // namespace quillaby

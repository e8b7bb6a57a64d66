#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/base/Ref.h"

namespace quillaby {

/// A value with children in the order in which they were added.
template <class T>
class TreeNode : public Tracked {
public:
    using Nodes = std::vector<std::shared_ptr<TreeNode>>;

    Ref<TreeNode> Parent;

    explicit TreeNode(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }
    const Nodes& Children() const { return children_; }

    std::shared_ptr<TreeNode> AddChild(T value) {
        children_.push_back(std::make_shared<TreeNode>(std::move(value)));
        children_.back()->Parent = this;
        return children_.back();
    }

    TreeNode& AddChildren(std::initializer_list<T> values) {
        for (const T& value : values) AddChild(value);
        return *this;
    }

    /// Whether it was a child. It keeps its `Parent`.
    bool RemoveChild(const std::shared_ptr<TreeNode>& node) {
        const auto child = std::find(children_.begin(), children_.end(), node);
        if (child == children_.end()) return false;
        children_.erase(child);
        return true;
    }

private:
    T value_;
    Nodes children_;
};

}  // namespace quillaby

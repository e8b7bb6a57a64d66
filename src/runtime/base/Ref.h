#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace quillaby {

/// Base of everything that can be referred to safely, and that can own subscriptions and callbacks.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Makes every reference to this object test false, ahead of its deletion.
    void Expire() { *alive_ = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A reference that does not own its target: it tests false once the target is gone, and throws when used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// The target, or null when there is none.
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }

    T& operator*() const {
        if (!Get()) throw std::logic_error("Used a reference whose target is gone or was never set");
        return *target_;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
    return [owner = Ref<const Tracked>(owner), callback = std::move(callback)](auto&&... arguments) {
        if (owner) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace quillaby

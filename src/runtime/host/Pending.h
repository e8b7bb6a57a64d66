#pragma once

#include <memory>
#include <optional>

namespace quillaby {

/// A result that the host fills in later, between two frames. Copies share it, and dropping them cancels nothing.
template <class T>
class Pending {
public:
    static Pending Done(T value) {
        Pending pending;
        pending.Complete(std::move(value));
        return pending;
    }

    void Complete(T value) const { *result_ = std::move(value); }
    bool IsDone() const { return result_->has_value(); }
    const T& Result() const { return result_->value(); }

private:
    std::shared_ptr<std::optional<T>> result_ = std::make_shared<std::optional<T>>();
};

}  // namespace quillaby

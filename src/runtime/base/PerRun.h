#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quillaby {

/// Owns the objects of which one run of the game has exactly one. A new one becomes the current one.
///
/// The game has no other global state, so a test relaunches it, or plays it on two devices, by making another.
class RunState {
public:
    RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    ~RunState();

    static bool Exists();
    static RunState& Current();
    void MakeCurrent();

    template <class T>
    T& Get() {
        static const std::size_t slot = NewSlot();
        if (slot < slots_.size() && slots_[slot]) return *static_cast<T*>(slots_[slot]);
        return *static_cast<T*>(Adopt(slot, std::make_shared<T>()));
    }

private:
    static std::size_t NewSlot();
    void* Adopt(std::size_t slot, std::shared_ptr<void> object);

    std::vector<void*> slots_;
    std::vector<std::shared_ptr<void>> objects_;
};

/// The current run's only `T`, made on first use. Its constructor must not ask for a `T` itself.
template <class T>
T& PerRun() {
    return RunState::Current().Get<T>();
}

}  // namespace quillaby

#pragma once

#include <string>

#include "core/EventManager.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Shows a pointer for a few seconds whenever its bus key is published.
class HinterScript : public Component, public Subscriber {
public:
    std::string Event;
    Ref<SceneObject> pointer;

    void OnStart() override { EventManager::Instance().Register(Event, *this); }
    void Accept(Sender, std::string_view, Arguments) override { Start(ShowPointer()); }

private:
    static constexpr float SHOW_FOR = 4;

    Routine ShowPointer() {
        pointer->SetActive(true);
        co_await Seconds{SHOW_FOR};
        pointer->SetActive(false);
    }
};

}  // namespace quillaby

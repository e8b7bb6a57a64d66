/*
 * Turns presses on single keys into one stream of events. Each key builds its own event in
 * GetEvent and raises it through ItemClicked; the keypad hears its keys from OnStart on and raises
 * the same event again as Clicked, so a listener needs to subscribe only once.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/render/SpriteRenderer.h"
#include "ui/CursorManager.h"

namespace quillaby {

struct NumPadEvent {
    static constexpr int NUMBER = 0;
    static constexpr int BACKSPACE = 1;

    int Type = NUMBER;
    // Left as it is by a backspace, so a listener must look at Type before using it.
    int Number = -999;
};

/// One key of the keypad.
class BaseNumPad : public Pointable {
public:
    Event<NumPadEvent> ItemClicked;

    virtual NumPadEvent GetEvent() const = 0;

    void OnPress() override { ItemClicked.Raise(GetEvent()); }
};

class NumPadItemScript : public BaseNumPad {
public:
    int number = 0;
    Ref<SpriteRenderer> numberRenderer;
    std::string primaryLocation = "Prefab/Tooltip/Sprites";

    NumPadEvent GetEvent() const override { return {NumPadEvent::NUMBER, number}; }

    void OnStart() override {
        // The number 7 looks for "Prefab/Tooltip/Sprites/7"; when nothing is found, the renderer
        // keeps the sprite it has.
        if (const Sprite digit = Sprite::Find(fmt::format("{}/{}", primaryLocation, number))) {
            numberRenderer->sprite = digit;
        }
    }
};

class NumpadDeleteScript : public BaseNumPad {
public:
    NumPadEvent GetEvent() const override { return {NumPadEvent::BACKSPACE}; }
};

/// A keypad, which passes on the presses of all its keys.
class NumPadScript : public Component {
public:
    std::vector<Ref<BaseNumPad>> items;
    Event<NumPadEvent> Clicked;

    void OnStart() override {
        // Keys put into the list after this are not heard.
        for (const auto& item : items) item->ItemClicked.Subscribe(*this, &NumPadScript::OnItemClicked);
    }

private:
    void OnItemClicked(const NumPadEvent& e) { Clicked.Raise(e); }
};

}  // namespace quillaby

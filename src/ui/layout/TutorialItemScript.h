#pragma once

#include <string>

#include "ui/text/MultilineTextScript.h"

namespace quillaby {

/// Puts a callout with a title and a text beside its target.
class TutorialItemScript : public Component {
public:
    Ref<SceneObject> target;
    std::string text;
    std::string title;

    /// The target's sibling, with a `MultilineTextScript` on or below it.
    Ref<SceneObject> textBox;
    Vec2 offset;

    void OnStart() override {
        textBox->At(target->localPosition + offset);
        const Ref<MultilineTextScript> box = textBox->FindInChildren<MultilineTextScript>();
        box->lineModifier = [](SceneObject& line) { line.InLayer(Layer::Tutorial, 2); };
        box->SetTexts({title, text});
    }
};

/// The veil behind a callout, whose collider keeps taps from what lies beneath.
class TutorialItemShadowScript : public Component {
public:
    void OnRelease() override { Log::Debug("Clicked on shadow"); }
};

}  // namespace quillaby

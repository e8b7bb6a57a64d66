#pragma once

#include "narrator/characters/CharacterScript.h"

namespace quillaby {

/// A developer's panel that has both narrators make each of their gestures.
class TesterScript : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/HelperComponent/Tester";

    Ref<SceneObject> helper;

    void EyesBlink() { doAction(&CharacterScript::Blink); }
    void MouthSmile() { doAction(&CharacterScript::Smile); }
    void MouthTalk() { doAction(&CharacterScript::Talk); }
    void ToggleTorso() { doAction(&CharacterScript::ToggleTorso); }
    void ToggleHead() { doAction(&CharacterScript::ToggleHead); }
    void HandUp() { doAction(&CharacterScript::HandUp); }
    void HandMiddle() { doAction(&CharacterScript::HandMiddle); }

    /// Takes the overlay and the panel away.
    void Close();
    void Back();

private:
    void doAction(void (CharacterScript::*action)());
};

/// Brings on the narrators with that panel when it is tapped.
class Characters : public Component {
public:
    void OnRelease() override;
};

}  // namespace quillaby

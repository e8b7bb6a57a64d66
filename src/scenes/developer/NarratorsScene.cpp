/*
 * Offers two things for trying the narrators: a scene with a button that carries the Characters
 * script, and a panel of gesture buttons, registered apart as a template. A panel button calls one
 * method of the TesterScript on the panel's root, chosen from a table of captions and member
 * pointers. A new gesture therefore needs a method there and an entry here.
 */
#include "scenes/developer/NarratorsScene.h"

#include "app/SceneChanger.h"
#include "narrator/TesterScript.h"
#include "runtime/scene/Resources.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"

namespace quillaby {
namespace {

void BuildGesturePanel(SceneObject& root) {
    struct Gesture {
        const char* caption;
        void (TesterScript::*make)();
    };
    constexpr std::array<Gesture, 9> GESTURES{{{"Blink", &TesterScript::EyesBlink},
                                               {"Smile", &TesterScript::MouthSmile},
                                               {"Talk", &TesterScript::MouthTalk},
                                               {"Torso", &TesterScript::ToggleTorso},
                                               {"Head", &TesterScript::ToggleHead},
                                               {"Hand up", &TesterScript::HandUp},
                                               {"Hand out", &TesterScript::HandMiddle},
                                               {"CLOSE", &TesterScript::Close},
                                               {"BACK", &TesterScript::Back}}};
    auto& tester = root.InLayer(Layer::Narrator, 10).Add<TesterScript>();
    for (int index = 0; const Gesture& gesture : GESTURES) {
        // Three to a row, with columns -1, 0 and 1 around the middle. "Hand up" has index 5, so it
        // lands in row 1, column 1, at {2.7, 3.1}.
        const int row = index / 3;
        const int column = index % 3 - 1;
        const Vec2 position{2.7F * static_cast<float>(column), 4.2F - 1.1F * static_cast<float>(row)};
        // The gesture is copied, since the table is local and gone by the time of a tap. The
        // tester can be held by reference because it sits on the root that also holds the buttons.
        AddWideButton(root, gesture.caption, "blue_short", position, [&tester, gesture] { (tester.*gesture.make)(); });
        ++index;
    }
}

void BuildNarratorsScene(SceneObject& scene) {
    AddScenery(scene, "backdrop/startup");
    AddRoundButton(scene, "Back", "back", {-5.8F, 4.2F}, SceneChanger::GoBackOrMain, "BACK");
    AddWideButton(scene, "Characters", "green_medium", {}, {}).Object().Add<Characters>();
}

}  // namespace

void DescribeNarratorsScene(Resources& resources) {
    resources.AddTemplate(TesterScript::TEMPLATE, BuildGesturePanel);
    resources.AddScene("Narrators", BuildNarratorsScene);
}

}  // namespace quillaby

/*
 * Drives pointer and keyboard events through a running game and checks which object hears them and
 * what a text field makes of them. Feeler components append their notices to one shared list, with
 * the pointer's x at the moment of delivery, so a single comparison covers receiver, order and
 * place. Events sent through Post only wait in the game; a later Step delivers them.
 */
#include "runtime/controls/InputField.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using testing::ElementsAre;
using Kind = PointerEvent::Kind;

class InputTest : public GameTest {
protected:
    struct Feeler : Component {
        std::vector<std::string>& felt;
        Action pressed;

        explicit Feeler(std::vector<std::string>& list) : felt(list) {}

        void Note(std::string_view what) {
            felt.push_back(fmt::format("{} {} at {:.1f}", Object().name, what, Input::Instance().Pointer().x));
        }
        void OnRelease() override { Note("released"); }
        void OnPress() override {
            Note("pressed");
            if (pressed) pressed();
        }
    };

    Feeler& NewFeeler(std::string name) {
        // Each feeler gets the same 4 by 4 area at the same place, so feelers made in one test
        // overlap completely.
        return World::Instance().Scene().Child(std::move(name)).Tappable({4, 4}).Add<Feeler>(felt);
    }

    void Post(Kind kind, float x, int finger = PointerEvent::MOUSE) {
        game.Post(PointerEvent{kind, Camera::Instance().WorldToPixels()(Vec2{x, 0}), finger});
    }

    static InputField& NewField() {
        SceneObject& object = World::Instance().Scene().Child("Field", [](SceneObject& root) {
            root.Tappable({4, 1}).Add<InputField>().label =
                root.Child("Text").Add<Label>("", TextStyle{.align = Align::Left, .box = {4, 0}});
        });
        return object.Get<InputField>();
    }

    void SetUp() override {
        game.LaunchBare([](SceneObject&) {});
    }

    std::vector<std::string> felt;
};

TEST_F(InputTest, ThePointerGoesByLayerThenOrderThenDepthThenPlaceInTheScene) {
    NewFeeler("layer").Object().InLayer(Layer::Menu, -5);
    // The depth of 9 would lose to the other objects' depths; order 1 has to win before depth is
    // compared.
    NewFeeler("order").Object().InLayer(Layer::Default, 1).localDepth = 9;
    NewFeeler("depth").Object().localDepth = -1;
    NewFeeler("elder");
    NewFeeler("younger");
    for (const char* name : {"layer", "order", "depth", "younger", "elder"}) {
        // The object hovered before was just destroyed, so the pointer is placed again to find the
        // next one down.
        game.MoveTo({});
        ASSERT_EQ(Input::Instance().Hovered()->name, name);
        Input::Instance().Hovered()->Destroy();
    }
}

TEST_F(InputTest, APressAndAReleaseWithinOneFrameBothArriveAtTheirOwnPlaces) {
    NewFeeler("a");
    Post(Kind::Press, 1);
    // The release is 4 units from the press, yet it still goes to the object that was pressed.
    Post(Kind::Release, 5);
    game.Step(3);
    EXPECT_THAT(felt, ElementsAre("a pressed at 1.0", "a released at 5.0"));
}

TEST_F(InputTest, ASecondFingerAndASlipAreIgnoredAndAnInterruptionLetsGo) {
    NewFeeler("a");
    Post(Kind::Press, 1, 0);
    Post(Kind::Press, -1, 1);
    Post(Kind::Release, -1, 1);
    // The finger that pressed moves by 0.1, too little to count: the release below still reads
    // 1.0, not 1.1.
    Post(Kind::Move, 1.1F, 0);
    game.Post(InterruptEvent{});
    // The interruption has already released the object, so this real release must add no second
    // notice.
    Post(Kind::Release, 2, 0);
    game.Step(6);
    EXPECT_THAT(felt, ElementsAre("a pressed at 1.0", "a released at 1.0"));
    EXPECT_FALSE(Input::Instance().Hovered());
}

TEST_F(InputTest, AnObjectCanBeDestroyedInTheMiddleOfItsPress) {
    NewFeeler("behind");
    Feeler& front = NewFeeler("front");
    // The younger feeler lies in front. Once it is gone, neither it nor the one behind may hear
    // the rest of the drag.
    front.pressed = [&front] { front.Object().Destroy(); };
    game.Drag({1, 0}, {-1, 0});
    EXPECT_THAT(felt, ElementsAre("front pressed at 1.0"));
}

TEST_F(InputTest, AFieldIsEditedByLettersNotBytes) {
    InputField& field = NewField();
    game.Tap("Field");
    game.Type("<b>שלום\nмир\xFF");
    // The newline was dropped and the stray byte became one letter, which this removes. Three
    // steps left then select the three Cyrillic letters, six bytes, for the cut, and Delete takes
    // the "<" at the start.
    game.Hit(Key::Backspace);
    game.Hold(Key::LeftShift);
    for (int letter = 0; letter < 3; ++letter) game.Hit(Key::Left);
    game.LetGo(Key::LeftShift);
    game.Hit(Key::Cut);
    game.Hit(Key::Home);
    game.Hit(Key::Delete);
    EXPECT_EQ(field.Value(), "b>שלום");
    EXPECT_EQ(game.host.window.clipboard, "мир");

    // A tap outside the 4 by 1 field ends the editing, so the next typing goes nowhere.
    game.TapAt({0, 3});
    game.Type("lost");
    EXPECT_THAT(game.Texts(), ElementsAre("b>שלום"));
    EXPECT_FALSE(game.host.window.textEntry);
}

TEST_F(InputTest, APasswordIsNeverShownOrCopiedAndAHugeOneStaysInItsField) {
    InputField& field = NewField();
    field.isPassword = true;
    game.Tap("Field");
    game.Type(std::string(200'000, 'x'));
    game.Hit(Key::SelectAll);
    game.Hit(Key::Copy);
    EXPECT_EQ(field.Value().size(), 200'000U);
    EXPECT_EQ(game.host.window.clipboard, "");
    EXPECT_FALSE(game.Reads("x"));
    EXPECT_TRUE(game.Reads("•••"));
    // The label keeps its style's size instead of shrinking to fit 200,000 bullets.
    EXPECT_EQ(field.label->FittedSize(), field.label->style.size);
}

}  // namespace
}  // namespace quillaby

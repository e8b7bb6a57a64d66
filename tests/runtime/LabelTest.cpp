/*
 * Checks what reaches the screen: how labels fit and order their text, how the view sits in a tall
 * window, and what a frame draws for the view or for reaching ahead. The frame tests launch a bare
 * scene, ask the current run for its draw list and pick out the variant they need, texts or
 * sprites. The window's size is set before the launch. The Base64 round trip at the end needs no
 * game.
 */
#include "runtime/base/Text.h"
#include "runtime/render/Camera.h"
#include "runtime/render/FrameComposer.h"
#include "runtime/render/Label.h"
#include "runtime/render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using LabelTest = GameTest;

TEST_F(LabelTest, ALongTextWrapsAndShrinksIntoItsBox) {
    const std::string text = "The little rook slides along the river until it meets a sleepy hippopotamus";
    game.LaunchBare([&](SceneObject& scene) {
        scene.Child("Text").Add<Label>(text, TextStyle{.size = 1, .box = {4, 2}, .wrap = true});
    });
    const Vec2 size = game.The<Label>().Bounds().Size();
    // The lower bounds matter too: a label that shrank much further than needed would also fit its
    // box.
    EXPECT_THAT(size.x, testing::AllOf(testing::Gt(3), testing::Le(4.001)));
    EXPECT_THAT(size.y, testing::AllOf(testing::Gt(1), testing::Le(2.001)));
    // Each wrapped line is a text of its own, broken at a space, so joining them with spaces
    // restores the sentence.
    EXPECT_EQ(Text::Join(game.Texts(), " "), text);
}

TEST_F(LabelTest, ShapedArabicRunsRightToLeftWithoutItsMarksAndOtherTextsAreLeftAlone) {
    EXPECT_EQ(ShapeArabic("12 abc"), "12 abc");
    game.LaunchBare([](SceneObject& scene) { scene.Child("Text").Add<Label>(ShapeArabic("مَلِك 12")); });
    const auto line = std::get<TextDraw>(game.CurrentRun().Draw().back());
    // The vowel marks are gone, but the characters keep their reading order; right to left is
    // carried by the direction, not by reversing the string.
    EXPECT_EQ(line.text, "ملك 12");
    EXPECT_EQ(line.direction, TextDirection::RightToLeft);
}

TEST_F(LabelTest, ATallWindowStillShowsTheWholeFourByThreeArea) {
    game.host.window.size = {400, 900};
    game.LaunchBare([](SceneObject&) {});
    const Rect pixels = Camera::Instance().WorldToPixels()(Camera::Instance().View());
    EXPECT_NEAR(pixels.Width(), 400, 0.01);
    // 400 pixels of width allow 400 * 3 / 4 = 300 of height, which leaves (900 - 300) / 2 = 300
    // above the view.
    EXPECT_NEAR(pixels.min.y, 300, 0.01);
}

TEST_F(LabelTest, AFrameReachesAheadOnlyForWhatLiesBeyondTheWindow) {
    // The view is 300 pixels high in the middle of the window, with a bar above and below, at 30 pixels a unit.
    game.host.window.size = {400, 900};
    game.LaunchBare([](SceneObject& scene) {
        scene.Child("Seen").At({0, 0}).Add<Label>("seen");
        // 8 units are 240 pixels from the middle: outside the view's 150 but inside the window's
        // 450. A bar covers it, so neither reach draws it.
        scene.Child("UnderABar").At({0, 8}).Add<Label>("under a bar");
        // 18 units are 540 pixels, past the window's half width of 200, yet near enough to be
        // drawn ahead; 40 units are too far.
        scene.Child("Beside").At({18, 0}).Add<Label>("beside");
        scene.Child("Far").At({40, 0}).Add<Label>("far");
    });
    const auto texts = [&](Reach reach) {
        std::vector<std::string> found;
        for (const Draw& draw : game.CurrentRun().Draw(reach)) {
            if (const auto* line = std::get_if<TextDraw>(&draw)) found.push_back(line->text);
        }
        return found;
    };
    EXPECT_THAT(texts(Reach::View), testing::ElementsAre("seen"));
    EXPECT_THAT(texts(Reach::Ahead), testing::UnorderedElementsAre("seen", "beside"));
}

TEST_F(LabelTest, AFrameReachingAheadAsksUnseenForTheOtherLooksOfWhatItDraws) {
    game.LaunchBare([](SceneObject& scene) {
        scene.Child("Mouth").Picture("narrator/king/mouth_smile").Get<SpriteRenderer>().looks = {
            "narrator/king/mouth_a", "narrator/king/mouth_o"};
        // A hidden object contributes nothing when reaching ahead, neither its picture nor its
        // other looks.
        scene.Child("Hidden").Picture("narrator/king/mouth_u").Hidden().Get<SpriteRenderer>().looks = {
            "narrator/king/mouth_e"};
    });
    const auto sprites = [&](Reach reach) {
        std::vector<std::string> found;
        for (const Draw& draw : game.CurrentRun().Draw(reach)) {
            const auto* sprite = std::get_if<SpriteDraw>(&draw);
            // A look drawn ahead has a tint with alpha 0, so it is in the list without being
            // visible.
            if (sprite) found.push_back(sprite->sprite->path + (sprite->tint.a == 0 ? " unseen" : ""));
        }
        return found;
    };
    EXPECT_THAT(sprites(Reach::View), testing::ElementsAre("narrator/king/mouth_smile"));
    EXPECT_THAT(sprites(Reach::Ahead), testing::ElementsAre("narrator/king/mouth_smile", "narrator/king/mouth_a unseen",
                                                            "narrator/king/mouth_o unseen"));
}

TEST(Text, Base64SurvivesEveryLength) {
    EXPECT_EQ(Text::Base64("\xFF\xFEk"), "//5r");
    EXPECT_EQ(Text::Base64("king"), "a2luZw==");
    // Lengths 0 to 4 cover every remainder of three, hence every amount of padding, and the last
    // one has bytes above 127.
    for (const std::string bytes : {"", "q", "qu", "que", "\xFF\xFE\xFD\xFC"}) {
        EXPECT_EQ(Text::FromBase64(Text::Base64(bytes)), bytes);
    }
}

}  // namespace
}  // namespace quillaby

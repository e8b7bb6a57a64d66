/*
 * Tests how language files are read, how text is turned round for right-to-left languages, how
 * labels and text boxes lay it out, and when narration packs are fetched. Tests that need special
 * conditions change the fake host before the launch, because the game starts from those assets and
 * that network. Localized is shared by the whole game, so a change of language through it reaches
 * labels and packs that already exist.
 */
#include "app/Localized.h"
#include "scenes/kit/Texts.h"
#include "services/packs/AssetPackManager.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using testing::ElementsAre;

using LocalizedTest = GameTest;

TEST_F(LocalizedTest, ReadsALanguageFileLineByLine) {
    // Covers the parser's edge cases: blanks round key and text are trimmed, the text ends at a
    // second "=", the first of two equal keys wins, and a written \n becomes a line break. "bare"
    // has an empty text, while "# b" is no key and so comes back as itself.
    game.host.assets.replaced["lang/English.txt"] = "  a  =  one = more  \r\n  # b=no\nbare\na=two\nc=up\\ndown";
    game.LaunchWith([](SceneObject&) {});
    for (const auto& [key, text] : {std::pair{"a", "one"}, {"# b", "# b"}, {"bare", ""}, {"c", "up\ndown"}}) {
        EXPECT_EQ(Localized::Instance().getString(key), text);
    }
}

TEST_F(LocalizedTest, ReversalKeepsEachRunOfDigitsInReadingOrder) {
    game.LaunchWith([](SceneObject&) {});
    // With 25 digits, the run is too long for a 64-bit integer, so it has to be handled as text.
    // In "1.5" the dot separates two runs, which therefore change places.
    const std::string digits = "1234567890123456789012345";
    EXPECT_EQ(Localized::reverse("12 אב 1.5"), "5.1 בא 12");
    EXPECT_EQ(Localized::reverse("ab" + digits), digits + "ba");
}

TEST_F(LocalizedTest, ALabelFollowsTheLanguageAndItsDirection) {
    game.host.assets.replaced["lang/Hebrew.txt"] = "OK=כן 12";
    game.LaunchWith([](SceneObject& scene) { AddText(scene, "OK", {}, {}); });
    const Label& label = game.Object("Text").Get<Label>();
    EXPECT_EQ(label.direction, TextDirection::LeftToRight);
    // The label was made before this call, so it must take up the new text and direction by
    // itself.
    Localized::Instance().SetLanguage(LanguageId::Hebrew);
    EXPECT_EQ(label.text, "כן 12");
    EXPECT_EQ(label.direction, TextDirection::RightToLeft);
}

TEST_F(LocalizedTest, ATextBoxFillsEachLineAndSpreadsThemFromItsTop) {
    game.LaunchWith([](SceneObject& scene) { AddTextBox(scene, {}, {3, 3}, 0.5F / 1.2F); });
    auto& box = game.Object("TextBox").Get<MultilineTextScript>();
    // Lines of this first text must not be left among those counted below.
    box.SetText("an earlier text");
    box.SetTexts({"to be hippopotamuslike", "or"});

    std::vector<std::string> lines;
    for (const Label* line : box.Object().FindAllInChildren<Label>()) {
        lines.push_back(fmt::format("{} at {:.3f}", line->text, line->Object().localPosition.y));
    }
    // The long word does not fit beside "to be", and "or" starts a line as a text of its own.
    // Neighbours are 0.875 apart: 1.250, 0.375, -0.500.
    EXPECT_THAT(lines, ElementsAre("to be at 1.250", "hippopotamuslike at 0.375", "or at -0.500"));
}

TEST_F(LocalizedTest, OnlyTheCurrentLanguagesNarrationIsDownloadedAndNotOverMobileData) {
    // A reference to the host's own record, so each later check sees what has been fetched by
    // then.
    const auto& fetched = game.host.assets.fetched;
    game.host.assets.packsInstalled = false;
    game.host.network.reachability = Reachability::CarrierData;
    game.LaunchWith([](SceneObject&) {});
    EXPECT_THAT(fetched, testing::IsEmpty());

    game.host.network.reachability = Reachability::LocalNetwork;
    Localized::Instance().SetLanguage(LanguageId::Russian);
    ASSERT_FALSE(fetched.empty());
    // Copied, because the record no longer holds the Russian pack after the next change of
    // language.
    const std::string russian = *fetched.begin();
    EXPECT_TRUE(AssetPackManager::Instance().GetObject(russian));

    Localized::Instance().SetLanguage(LanguageId::Hebrew);
    EXPECT_THAT(fetched, testing::Each(testing::HasSubstr("/Hebrew/")));
    EXPECT_FALSE(AssetPackManager::Instance().GetObject(russian));
}

}  // namespace
}  // namespace quillaby

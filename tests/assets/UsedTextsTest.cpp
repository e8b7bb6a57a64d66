/*
 * Runs the game in each supported language and looks for missing translations and for narration in
 * the wrong language. The first test launches each scene anew, opens its menus and reads the
 * screen; the second launches once and switches the language while the game runs. Both go through
 * the game of the fixture, where a scene has to be quit before the next launch.
 */
#include <regex>

#include "app/Game.h"
#include "app/Localized.h"
#include "narrator/HelperManager.h"
#include "narrator/NarrationClip.h"
#include "support/GameTest.h"
#include "support/Scenes.h"

namespace quillaby {
namespace {

/// The dictionary shows a key that it lacks as the key itself, and no text of ours looks like one.
bool LooksLikeAKey(const std::string& text) {
    // Matches capitals joined by underscores, such as ROOK_MOVES, or a single word of at least
    // four capitals. Short words such as OK pass as ordinary text.
    static const std::regex KEY("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+|[A-Z]{4,}");
    return std::regex_match(text, KEY);
}

class UsedTextsTest : public GameTest {
protected:
    void LaunchIn(const Lang& language, std::string_view scene) {
        // Has to be set before the launch. The lambda keeps a reference, so the language must
        // outlive this call, as the elements of SUPPORTED_LANGUAGES do.
        game.prepare = [&language] { Localized::Instance().SetLanguage(language.Language); };
        game.Launch(scene);
        game.Wait(2s);
    }

    /// The texts on the screen that the dictionary did not know.
    std::vector<std::string> Keys() {
        auto texts = game.Texts();
        std::erase_if(texts, [](const auto& text) { return !LooksLikeAKey(text); });
        return texts;
    }
};

TEST_F(UsedTextsTest, NoSceneOrMenuShowsAKeyInAnyLanguage) {
    for (const Lang& language : SUPPORTED_LANGUAGES) {
        for (const char* scene : REACHABLE_SCENES) {
            SCOPED_TRACE(fmt::format("{} in {}", scene, language.Name));
            LaunchIn(language, scene);
            EXPECT_THAT(Keys(), testing::IsEmpty());
            for (const char* menu : {"Settings", "User", "UpgradeButton", "WalletButton"}) {
                if (!game.CanTap(menu)) continue;
                game.Tap(menu);
                game.Wait(1.5s);
                EXPECT_THAT(Keys(), testing::IsEmpty()) << menu;
                // A menu without a Close button is closed by tapping its own button again.
                game.Tap(game.CanTap("Close") ? "Close" : menu);
                game.Wait(1.5s);
            }
            game.Quit();
        }
    }
}

TEST_F(UsedTextsTest, EveryLineOfEveryScriptIsSpokenInItsOwnLanguage) {
    game.Launch("Main");
    for (const Lang& language : SUPPORTED_LANGUAGES) {
        Localized::Instance().SetLanguage(language.Language);
        for (const auto& [name, script] : HelperManager::Instance().GetItems()) {
            // BuildClips gets a copy, so script.Keys still tells below which lines were written as
            // AdaptToNext.
            auto keys = script.Keys;
            const auto clips = BuildClips(script.Folder, keys);
            for (std::size_t line = 0; line < clips.size(); ++line) {
                SCOPED_TRACE(fmt::format("{} line {} in {}", name, line, language.Name));
                EXPECT_THAT(clips[line].clip.Path(), testing::HasSubstr(fmt::format("/{}/", language.Name)));
                // The last line has no successor to adapt to and is left out.
                if (script.Keys[line].Narrator == Narrator::AdaptToNext && line + 1 < clips.size()) {
                    EXPECT_EQ(clips[line].Narrator, clips[line + 1].Narrator) << "a line in the other voice's place";
                }
            }
        }
    }
}

}  // namespace
}  // namespace quillaby

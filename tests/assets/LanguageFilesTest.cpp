/*
 * Holds the language files to one another and to the lessons of the game. LanguageFile keeps keys
 * and texts as parallel vectors in file order, so the tests can compare line by line and still see
 * duplicates. English is the reference for the other languages and the one file searched for
 * lesson keys.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "assets/LanguageFile.h"
#include "puzzles/levels/LevelFactory.h"

namespace quillaby {
namespace {

using testing::HasSubstr;
using testing::Not;

// Collects each placeholder from its opening brace up to the closing one, which is left out: "{0}
// of {1}" gives "{0" and "{1". The multiset ignores order, which translations may change, but
// counts repeats.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST(LanguageFiles, HaveTheSameKeysAndPlaceholdersInTheSameOrder) {
    const LanguageFile english("English");
    ASSERT_FALSE(english.keys.empty());
    for (const auto* language : LanguageFile::NAMES) {
        const LanguageFile other(language);
        for (size_t line = 0; line < std::min(english.keys.size(), other.keys.size()); ++line) {
            // Stops at the first differing key, because one inserted line would shift and fail all
            // that follow.
            ASSERT_EQ(other.keys[line], english.keys[line]) << language;
            EXPECT_EQ(Placeholders(other.texts[line]), Placeholders(english.texts[line]))
                << language << ' ' << other.keys[line];
        }
        // The loop ends with the shorter file, so surplus lines are caught only here.
        EXPECT_EQ(other.keys.size(), english.keys.size()) << language;
    }
}

TEST(LanguageFiles, GiveEachKeyOneWholeText) {
    for (const auto* language : LanguageFile::NAMES) {
        const LanguageFile file(language);
        std::set<std::string> seen;
        for (size_t line = 0; line < file.keys.size(); ++line) {
            SCOPED_TRACE(language + (' ' + file.keys[line]));
            EXPECT_TRUE(seen.insert(file.keys[line]).second) << "defined twice";
            // Also catches a line without an equals sign, which LanguageFile stores with an empty
            // text.
            EXPECT_NE(file.texts[line], "");
            EXPECT_THAT(file.texts[line], Not(HasSubstr("="))) << "the dictionary would cut the text there";
        }
    }
}

TEST(LanguageFiles, NameAndExplainEveryLesson) {
    std::set<std::string> needed;
    for (const auto& level : LevelFactory::BuildDictionary()) {
        needed.insert(level->Instructions);
        for (const auto& lesson : level->GetAllSubLevels()) {
            std::string caption = lesson->Name;
            // Turns a lesson's name into its key: "Rook Moves" becomes "ROOK_MOVES".
            std::transform(caption.begin(), caption.end(), caption.begin(),
                           [](unsigned char letter) { return letter == ' ' ? '_' : std::toupper(letter); });
            needed.insert({caption, lesson->Instructions});
        }
    }
    // Lessons or levels without instructions put an empty key into the set.
    needed.erase("");
    const auto keys = LanguageFile("English").keys;
    for (const auto& key : needed) EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << key;
}

}  // namespace
}  // namespace quillaby

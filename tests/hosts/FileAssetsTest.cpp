/*
 * Checks that an asset folder opens only once its manifest is there, and that it then gives out
 * only files inside it.
 */
#include <gtest/gtest.h>

#include "hosts/desktop/services/FileAssets.h"
#include "support/TemporaryFolder.h"

namespace quillaby {

TEST(FileAssets, ReadsOnlyFilesInsideACompleteFolder) {
    const TemporaryFolder folder;
    folder.Write("secret", "private");
    folder.Write("assets/lang/English.txt", "words");
    EXPECT_THROW(FileAssets(folder.Path() / "assets"), std::runtime_error);

    folder.Write("assets/art/manifest.json", "{}");
    FileAssets assets(folder.Path() / "assets");
    EXPECT_EQ(assets.Read("lang/English.txt"), "words");
    // The length 21 is 16 for the real name, one for the null byte and 4 for the ending.
    for (const std::string& path : std::vector<std::string>{
             "../secret", "lang/../../secret", folder.Path() / "secret", "lang", "", {"lang/English.txt\0.svg", 21}}) {
        EXPECT_EQ(assets.Read(path), std::nullopt) << path;
    }
}

}  // namespace quillaby

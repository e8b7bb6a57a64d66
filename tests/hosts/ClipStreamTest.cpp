/*
 * Checks when a stream hands over its whole loop in one piece and when it leaves the caller to
 * read the clip part by part.
 */
#include <gtest/gtest.h>

#include "hosts/desktop/media/ClipStream.h"

namespace quillaby {
namespace {

const std::filesystem::path SOUNDS = QUILLABY_SOURCE_DIR "/assets/sound/rendered/Sounds";

std::vector<std::int16_t> ReadToTheEnd(ClipStream& clip) {
    std::vector<std::int16_t> whole;
    // An empty part is the only end, so the clip passed in must be one that does not loop.
    for (std::vector<std::int16_t> part; !(part = clip.Read()).empty();)
        whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

TEST(ClipStream, HoldsAShortLoopWholeAsItWouldHaveReadIt) {
    ClipStream once(SOUNDS / "Background/Main.ogg", false);
    ClipStream loop(SOUNDS / "Background/Main.ogg", true);
    const std::optional<std::vector<std::int16_t>> held = loop.WholeLoop();
    ASSERT_TRUE(held);
    EXPECT_GT(held->size(), loop.SampleRate() * 10);
    // The held loop has to match, sample for sample, a stream of the same file that plays once.
    EXPECT_EQ(*held, ReadToTheEnd(once));
}

TEST(ClipStream, ReadsASoundThatPlaysOnceOrALongLoopAsItPlays) {
    for (const auto& [clip, loop] : {std::pair{"Background/Main.ogg", false}, {"backgroundMusic/Caravan.ogg", true}}) {
        EXPECT_FALSE(ClipStream(SOUNDS / clip, loop).WholeLoop()) << clip;
    }
}

}  // namespace
}  // namespace quillaby

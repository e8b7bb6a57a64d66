/*
 * Paints small frames on a surface of 200 by 120 pixels and checks single pixels, the boxes that
 * were repainted or the whole picture. PaintStill and Paint draw a frame, while PaintForTheEye may
 * put off changes too slight to notice. Several tests change a frame step by step on one painter
 * and then let a fresh painter draw the last frame from nothing. The two pictures must agree byte
 * for byte, which shows that nothing stale was left behind by partial repainting.
 */
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "hosts/desktop/painting/Painter.h"
#include "hosts/desktop/painting/RasterCache.h"
#include "support/TemporaryFolder.h"

namespace quillaby {

class PainterTest : public testing::Test {
protected:
    static constexpr Vec2 SIZE{200, 120};

    /// The flag is white on the left and red on the right; the dot is a small square amid much clear space.
    FileAssets FlagAssets() const {
        folder.Write("lang/English.txt", "");
        // FileAssets throws for a folder without this manifest, so it has to exist even if it is
        // empty.
        folder.Write("art/manifest.json", "");
        folder.Write("art/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1">
            <rect width="1" height="1" fill="#fff"/><rect x="1" width="1" height="1" fill="#f00"/></svg>)");
        folder.Write("art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
            <rect x="4" y="4" width="2" height="2" fill="#0f0"/></svg>)");
        return FileAssets(folder.Path());
    }

    // The draw points at the fixture's own sprite info, so a frame must not outlive the fixture.
    SpriteDraw Flag(Vec2 corner, Vec2 size, float degrees = 0, Color tint = {}) const {
        return {&flag, Affine::Of(corner, size, degrees), tint};
    }
    SpriteDraw Dot(Vec2 corner, float degrees) const { return {&dot, Affine::Of(corner, {50, 50}, degrees), {}}; }
    static TextDraw Line(std::string text, TextDirection direction = TextDirection::LeftToRight) {
        return {std::move(text), FontWeight::Regular, direction, Affine::Of({10, 60}, {24, 24})};
    }
    // Puts an opaque blue box first, hence behind everything else. A pixel that no draw reaches
    // then reads 0x0000FF.
    static Frame OnBlue(Frame draws) {
        draws.insert(draws.begin(), BoxDraw{{{}, SIZE}, Color::Hex(0x0000FF)});
        return draws;
    }
    // The mask drops the top byte and leaves the colour as 0xRRGGBB.
    std::uint32_t At(int x, int y) const { return painter.Pixels().Row(y)[x] & 0xFFFFFFU; }

    // Compares all rows in one go, so the fixture's painter must already have painted at SIZE.
    bool LooksLikeAFreshPainting(const Frame& frame) {
        Painter fresh(assets, typography);
        const Bitmap& expected = fresh.PaintStill(frame, SIZE);
        return std::memcmp(painter.Pixels().Row(0), expected.Row(0), expected.ByteCount()) == 0;
    }

    // FlagAssets writes into this folder, and the painter takes the assets and the typography, so
    // these four members must keep this order.
    TemporaryFolder folder;
    FileAssets assets = FlagAssets();
    PangoTypography typography{FileAssets()};
    Painter painter{assets, typography};
    SpriteInfo flag{"flag"};
    SpriteInfo dot{"dot"};
};

TEST_F(PainterTest, TintsFadesMirrorsAndTurnsSprites) {
    // The flag of no size and the one at NAN must leave the picture as it is; the former lies
    // where the first check expects green.
    painter.PaintStill(OnBlue({Flag({0, 0}, {20, 10}, 0, Color::Hex(0x00FF00)),
                               Flag({0, 20}, {20, 10}, 0, {1, 1, 1, 0.5F}), Flag({20, 40}, {-20, 10}),
                               Flag({20, 60}, {20, 10}, 90), Flag({NAN, 0}, {20, 10}), Flag({0, 0}, {0, 0})}),
                       SIZE);
    EXPECT_EQ(At(5, 5), 0x00FF00U);
    // A tint multiplies: white by green gives green, but red by green has no channel in common and
    // gives black.
    EXPECT_EQ(At(15, 5), 0x000000U);
    // Red at half strength over blue leaves about half of each, 0x7F and 0x80.
    EXPECT_EQ(At(15, 25), 0x7F0080U);
    // A width of -20 from x = 20 covers 0 to 20 the other way round, so the red half now lies on
    // the left.
    EXPECT_EQ(At(0, 45), 0xFF0000U);
    EXPECT_EQ(At(19, 45), 0xFFFFFFU);
    EXPECT_EQ(At(20, 45), 0x0000FFU);
    // A quarter turn about (20, 60) sends the width downwards and the height to the left. The flag
    // covers x from 10 to 20 and y from 60 to 80, with white above red.
    EXPECT_EQ(At(15, 65), 0xFFFFFFU);
    EXPECT_EQ(At(15, 75), 0xFF0000U);
}

TEST_F(PainterTest, LeavesNoSeamsBetweenTilesOfAnOddSize) {
    Frame tiles;
    for (float x = 0; x < SIZE.x; x += 13.37F) tiles.emplace_back(Flag({x, 0}, {13.37F, 13.37F}));
    painter.PaintStill(OnBlue(tiles), SIZE);
    // Both halves of the flag have full red and the backdrop has none, so blue showing through a
    // seam would lower this channel.
    for (int x = 0; x < 200; ++x) EXPECT_GT(At(x, 5) >> 16, 0xB0U) << x;
}

TEST_F(PainterTest, RepaintingOnlyWhatChangedGivesTheSamePicture) {
    // The seed is fixed, so that a failing step can be met again.
    std::mt19937 random(7);
    // Gives tenths from 0 to just below the limit: upTo(120) - 60 runs from -60 to 59.9, so some
    // flags are mirrored.
    const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % (limit * 10)) / 10; };
    Frame frame = OnBlue({Line("Check"), Flag({50, 50}, {30, 30})});
    for (int change = 0; change < 60; ++change) {
        // Never picks the first draw, which is the blue backdrop. The frame must hold at least one
        // more, or the remainder would be taken by zero.
        const auto somewhere = [&] { return frame.begin() + 1 + static_cast<int>(random() % (frame.size() - 1)); };
        if (change % 4 == 2) {
            std::iter_swap(somewhere(), somewhere());
        } else if (change % 4 == 3) {
            frame.erase(somewhere());
        } else {
            // Only each eighth change adds a turned flag; the others stay upright.
            frame.insert(somewhere(), Flag({upTo(200), upTo(120)}, {upTo(120) - 60, upTo(60)},
                                           change % 8 ? 0 : upTo(360), {1, upTo(1), 1, upTo(1)}));
        }
        painter.PaintStill(frame, SIZE);
        ASSERT_TRUE(LooksLikeAFreshPainting(frame)) << change;
    }
}

/// Draws that stay as they were keep the stamps that they made, wherever the others go, come or leave.
TEST_F(PainterTest, AFrameInWhichMostDrawsStayGivesTheSamePicture) {
    std::mt19937 random(3);
    const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % (limit * 10)) / 10; };
    Frame frame = OnBlue({Line("Check"), Flag({10, 10}, {30, 20}), Dot({60, 20}, 0), Flag({90, 50}, {40, 20}),
                          Flag({20, 70}, {30, 20}, 0, {1, 0.5F, 1, 0.8F})});
    for (int step = 0; step < 10; ++step) painter.Paint(frame, SIZE);  // Every raster is at its exact size by now.
    for (int change = 0; change < 40; ++change) {
        const auto somewhere = [&] { return frame.begin() + 1 + static_cast<int>(random() % (frame.size() - 1)); };
        if (change % 5 == 3) {
            // Puts in an exact copy, so that equal draws have to be told apart by their place in
            // the frame.
            frame.insert(somewhere(), *somewhere());
        } else if (change % 5 == 4 && frame.size() > 3) {
            frame.erase(somewhere());
        } else {
            // Only the origin changes; size, turn and tint stay as they were.
            Draw& moved = *somewhere();
            auto* sprite = std::get_if<SpriteDraw>(&moved);
            (sprite ? sprite->transform : std::get<TextDraw>(moved).transform).origin = {upTo(170), upTo(100)};
        }
        painter.Paint(frame, SIZE);
        ASSERT_TRUE(LooksLikeAFreshPainting(frame)) << change;
    }
}

TEST_F(PainterTest, OnlyTheInkOfAMovingSpriteIsPaintedAgain) {
    painter.Paint(OnBlue({Dot({20, 20}, 0)}), SIZE);
    for (const float degrees : {0.0F, 3.0F, -3.0F}) {
        const Frame moved = OnBlue({Dot({25 + degrees, 20}, degrees)});
        int painted = 0;
        for (const PixelBox& box : painter.Paint(moved, SIZE)) painted += box.Width() * box.Height();
        EXPECT_GT(painted, 0) << degrees;
        // Allows one box of 13 by 13 for the place that the dot left and one for its new place,
        // 338 pixels in all. Repainting the whole sprite would take 2500 for a single place.
        EXPECT_LE(painted, 2 * 13 * 13) << degrees;  // The dot is 10 pixels wide, in a sprite 50 pixels wide.
        EXPECT_TRUE(LooksLikeAFreshPainting(moved)) << degrees;
    }
}

TEST_F(PainterTest, AGrowingSpriteNeedsFewRastersAndEndsSharpAndAtRest) {
    Frame frame;
    for (int step = 10; step <= 110; ++step) {
        frame = OnBlue({Flag({5, 5}, Vec2{1.5F, 1} * static_cast<float>(step))});
        painter.Paint(frame, SIZE);
    }
    // The flag took 101 sizes, from 15 by 10 to 165 by 110, so most frames must have scaled a
    // raster made for another size.
    EXPECT_LE(painter.Cache().RastersMade(), 8U);

    // The same frame again and again gives the painter time to reach the exact size, after which a
    // further Paint must find nothing to do.
    for (int step = 0; step < 10; ++step) painter.Paint(frame, SIZE);
    EXPECT_TRUE(LooksLikeAFreshPainting(frame));
    EXPECT_TRUE(painter.Paint(frame, SIZE).empty());
}

TEST_F(PainterTest, AScreenShowsAtOnceEveryChangeThatTheEyeCouldSee) {
    const Frame before = OnBlue({Flag({20, 20}, {30, 15}, 10), Flag({100, 40}, {20, 10})});
    const std::vector<std::pair<const char*, Frame>> changes{
        {"moved by two pixels", OnBlue({Flag({22, 20}, {30, 15}, 10), Flag({100, 40}, {20, 10})})},
        {"turned", OnBlue({Flag({20, 20}, {30, 15}, 14), Flag({100, 40}, {20, 10})})},
        {"tinted", OnBlue({Flag({20, 20}, {30, 15}, 10), Flag({100, 40}, {20, 10}, 0, {1, 0.9F, 1, 1})})},
        {"faded", OnBlue({Flag({20, 20}, {30, 15}, 10), Flag({100, 40}, {20, 10}, 0, {1, 1, 1, 0.9F})})},
        {"gone", OnBlue({Flag({20, 20}, {30, 15}, 10)})},
        {"come", OnBlue({Flag({20, 20}, {30, 15}, 10), Flag({100, 40}, {20, 10}), Flag({60, 80}, {20, 10})})},
    };
    for (const auto& [change, after] : changes) {
        painter.Paint(before, SIZE);
        // Each change must be painted in the very frame in which it appears, with none of it put
        // off.
        EXPECT_FALSE(painter.PaintForTheEye(after, SIZE, 1).empty()) << change;
        EXPECT_FALSE(painter.IsCreeping()) << change;
        EXPECT_TRUE(LooksLikeAFreshPainting(after)) << change;
    }
    // The same two pixels in two sixtieths of a second are painted, but a frame every other sixtieth shows them as
    // well.
    painter.Paint(before, SIZE);
    EXPECT_FALSE(painter.PaintForTheEye(changes[0].second, SIZE, 2).empty());
    EXPECT_TRUE(painter.IsCreeping());
}

/// A flag creeps a fifth of a pixel in every frame, and another fades in by half a percent, as a sparkle does.
TEST_F(PainterTest, AScreenShowsASlowMovementInEveryFourthFrameAndAllOfItOnceItStops) {
    const auto creeping = [&](int step) {
        const auto share = static_cast<float>(step);
        return OnBlue(
            {Flag({20 + share / 5, 20}, {30, 15}, 10), Flag({100, 40}, {20, 10}, 0, {1, 1, 1, 0.5F + share / 200})});
    };
    painter.PaintForTheEye(creeping(0), SIZE, 1);
    int painted = 0;
    // Steps 4, 8 and so on up to 40 are painted, which makes ten. Steps 41 and 42 are still owed,
    // so the painter is behind.
    for (int step = 1; step <= 42; ++step) painted += painter.PaintForTheEye(creeping(step), SIZE, 1).empty() ? 0 : 1;
    EXPECT_EQ(painted, 10);
    EXPECT_TRUE(painter.IsBehind());
    EXPECT_TRUE(painter.IsCreeping());

    // The same frame a second time means that the movement has stopped, so the part still owed is
    // painted now and not at the next fourth frame.
    EXPECT_FALSE(painter.PaintForTheEye(creeping(42), SIZE, 1).empty());
    EXPECT_FALSE(painter.IsBehind());
    EXPECT_TRUE(LooksLikeAFreshPainting(creeping(42)));
    EXPECT_TRUE(painter.PaintForTheEye(creeping(42), SIZE, 1).empty());
}

TEST_F(PainterTest, TheCacheStaysBounded) {
    // Forty different sizes ask for forty rasters. Held whole, at four bytes a pixel, they would
    // take over 57 million bytes, far beyond the 16 MiB allowed.
    for (int side = 600; side < 640; ++side)
        painter.PaintStill(OnBlue({Flag({}, Vec2{1, 1} * static_cast<float>(side))}), SIZE);
    EXPECT_LE(painter.Cache().ByteCount(), 16U << 20);
}

TEST_F(PainterTest, TextInEveryScriptIsAsWideAsItWasMeasured) {
    for (const char* word : {"Checkmate", "שחמט", "شطرنج", "Шахматы", "Їжак ґава"}) {
        painter.PaintStill(OnBlue({Line(word)}), SIZE);
        int rightmost = 0;
        for (int pixel = 0; pixel < 200 * 120; ++pixel) {
            if (At(pixel % 200, pixel / 200) != 0x0000FFU) rightmost = std::max(rightmost, pixel % 200);
        }
        // The line begins at x = 10 with a size of 24, and Measure counts in units of that size.
        // The 4 pixels of tolerance leave room for the space beside the last letter.
        EXPECT_NEAR(rightmost, 10 + 24 * typography.Measure(word, FontWeight::Regular), 4) << word;
    }
}

TEST_F(PainterTest, TheDirectionComesFromTheLabelAndNotFromItsLetters) {
    // Read from right to left, the exclamation mark ends up left of the letters, just as in the
    // reversed text drawn as given. From left to right it would stand on their right.
    painter.PaintStill(OnBlue({Line("שח!", TextDirection::RightToLeft)}), SIZE);
    EXPECT_TRUE(LooksLikeAFreshPainting(OnBlue({Line("!חש", TextDirection::AsGiven)})));
    EXPECT_FALSE(LooksLikeAFreshPainting(OnBlue({Line("שח!", TextDirection::LeftToRight)})));
}

}  // namespace quillaby

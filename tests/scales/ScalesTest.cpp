/*
 * Plays the scales lesson the way a child would, by finger, and checks weights, displays, coins,
 * progress and the movement between puzzles. The fixture launches the lesson; Begin waits until a
 * puzzle's pieces are at rest, while tests about early actions skip it on purpose. Put drags
 * pieces named by their letters, and Shown and Total read the result from the display and from the
 * pan. AssertNothingLostOrDoubled counts the pieces of puzzle, box and pans against each other,
 * and a long random run calls it after every deed.
 */
#include <map>
#include <random>
#include <tuple>

#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/SubLevel.h"
#include "runtime/input/Collider.h"
#include "runtime/render/SpriteRenderer.h"
#include "scales/ScaleTester.h"
#include "scales/balance/ScalesNumber.h"
#include "scales/box/PieceBox.h"
#include "support/GameTest.h"
#include "support/Weighing.h"

namespace quillaby {
namespace {

class ScalesTest : public GameTest {
protected:
    void SetUp() override {
        game.usesFinger = true;
        game.Launch("Scales");
    }

    ScaleTester& Lesson() { return game.The<ScaleTester>(); }
    ScalesBoxCase& Box() { return *Lesson().pieceBox; }
    float Total(std::string_view pan) { return Scales::GetTotalFrom(game.Object(pan)); }
    std::string Running() { return Lesson().RunningPuzzle()->Id; }

    /// Goes to a puzzle by its tile, and waits with the box open until its pieces are at rest.
    void Begin(std::string_view id) {
        game.Tap(id);
        OpenPieceBox(game);
        game.WaitUntil("the pieces", [&] { return Lesson().IsLoaded(); });
        game.Wait(1s);
    }

    void Put(std::string_view letters, std::string_view pan = "RightPan") {
        for (const char letter : letters) PutOnPan(game, letter, Handling::Drag, pan);
    }

    /// What the display under a pan reads.
    std::string Shown(const std::string& pan) {
        const auto digit = [&](const char* place) {
            // Cutting the first 13 characters leaves the end of the sprite's path: a digit such as
            // "5", or "spin0" while the drum turns.
            return game.Object(pan + "/Total/" + place).Get<SpriteRenderer>().sprite.Path().substr(13);
        };
        return digit("tens") + digit("units");
    }

    /// Every piece of the puzzle and of its box exists exactly once, and each pan weighs what stands on it.
    void AssertNothingLostOrDoubled() {
        // A balance for each letter: what the puzzle should have is added, what is found is taken
        // away. Above zero means lost, below zero doubled.
        std::map<std::string, int> missing;
        for (const auto& letter : Lesson().RunningPuzzle()->GetPuzzlePieces()) ++missing[letter];
        for (const auto& [letter, item] : Lesson().RunningPuzzle()->GetAvailable()) missing[letter] += item.Count;

        for (const ScaleBoxItem* item : {&Box().queen, &Box().rook, &Box().bishop, &Box().knight, &Box().pawn}) {
            missing[item->tag] -= item->Count;
            ASSERT_TRUE(item->Count == 0 || item->SceneObject);
            if (item->SceneObject && Box().IsBoxOpen) {
                ASSERT_EQ(item->SceneObject->IsActive(), item->Count > 0);
            }
        }
        for (const Piece* piece : World::Instance().FindAll<Piece>(Search::All)) {
            // A piece directly under the box is already covered by its item's count, so counting
            // it here would take it away twice.
            if (piece->Object().Parent() != &Box().Object()) --missing[piece->ToString()];
        }
        ASSERT_THAT(missing, testing::Each(testing::Pair(testing::_, 0)));

        for (ScaleSurface* pan : World::Instance().FindAll<ScaleSurface>()) {
            float standing = 0;
            // The pan's own total is compared with a fresh sum over its pieces, so a total that
            // was not updated shows.
            for (const Piece* piece : pan->Object().FindAllInChildren<Piece>()) standing += piece->Weight();
            ASSERT_EQ(pan->GetTotalWeight(), standing);
        }
    }
};

TEST_F(ScalesTest, AllTenPuzzlesPayAndLeadBackByDraggingOrByTapping) {
    for (const Handling handling : {Handling::Drag, Handling::TapThenPan}) {
        // Every way of handling gets a game of its own, and the same coins are expected both
        // times, so nothing may carry over from the first pass.
        Tested<> child;
        child.usesFinger = handling == Handling::TapThenPan;
        child.Launch("02.GameBasics");
        child.Tap("Scales");
        child.WaitForScene("Scales");
        SolveBalanceLesson(child, handling);

        EXPECT_EQ(child.SceneName(), "02.GameBasics");
        EXPECT_DOUBLE_EQ(ScalesProgress::Lesson().GetSuccessRate(), 100);
        EXPECT_NEAR(WalletManager::Instance().Get(CoinType::Bronze), 80, 0.01);
        EXPECT_NEAR(WalletManager::Instance().Get(CoinType::Silver), 60, 0.01);
        EXPECT_NEAR(WalletManager::Instance().Get(CoinType::Gold), 60, 0.01);
    }
}

TEST_F(ScalesTest, TurningTheGridsPageLeadsHereAndBackLeadsOut) {
    game.Relaunch("02.GameBasics");
    // Goes to the lesson after this one, from which PREVIOUS has to lead back to the scales.
    game.Tap(ScalesProgress::Lesson().Next->Name);
    game.Wait(1s);
    game.Tap("PREVIOUS");
    game.WaitForScene("Scales");
    game.Wait(1s);
    EXPECT_TRUE(game.Reads("Make both sides weigh the same"));

    game.Tap("Back");
    game.WaitForScene("02.GameBasics");
}

TEST_F(ScalesTest, TheHeavierPanSinksUpToALimitAndTheBeamFollows) {
    // Read before GBS4 puts its weight of 5 on the left pan.
    const float rest = game.Object("LeftPan").Position().y;
    Begin("GBS4");
    EXPECT_NEAR(game.Object("LeftPan").Position().y, rest - 0.4575, 1e-4);
    EXPECT_NEAR(game.Object("RightPan").Position().y, rest + 0.4575, 1e-4);
    EXPECT_EQ(Shown("LeftPan") + Shown("RightPan"), "0500");
    EXPECT_FALSE(game.Sees("scales/success"));

    Put("nbp", "LeftPan");
    game.Step(8);
    EXPECT_THAT(Shown("LeftPan"), testing::HasSubstr("spin"));
    game.Wait(1s);
    EXPECT_EQ(Shown("LeftPan"), "12");
    // A weight of 5 moves the pan by 0.4575, or 0.0915 a unit. Twelve units would make 1.098 at
    // that rate, but the pan stops at 0.915.
    EXPECT_NEAR(game.Object("LeftPan").Position().y, rest - 0.915, 1e-4);

    // The chains' picture has an anchor where the pan hangs; carried into the world it must meet
    // the pan, or the two would come apart as the beam tilts.
    const Vec2 chainsEnd = game.Object("Chains").Transform()(Sprite("scales/chains").Anchor("pan"));
    EXPECT_LT((chainsEnd - game.Object("LeftPan").Position()).Length(), 0.01);
}

// A display shows no sign, and 99 for anything larger, so a total that changes beyond those turns no drum.
TEST_F(ScalesTest, ADisplayTurnsOnlyTheDrumsWhoseDigitWillChange) {
    const std::tuple<int, int, const char*> cases[] = {
        {5, 12, "spin0spin0"}, {5, 15, "spin05"}, {99, 1005, "99"}, {7, -7, "07"}};
    // The puzzle's own pieces must have landed before the display is set by hand.
    game.WaitUntil("the pieces", [&] { return Lesson().IsLoaded(); });
    game.Wait(1s);
    auto& display = game.Object("RightPan/Total").Get<ScalesNumber>();
    for (const auto& [shown, coming, reads] : cases) {
        display.ShowNumber(shown);
        display.Spin(coming);
        game.Step(8);
        EXPECT_EQ(Shown("RightPan"), reads) << shown << " to " << coming;
    }
}

TEST_F(ScalesTest, LevelPansSolveNothingUntilAllThePuzzlesPiecesHaveLanded) {
    OpenPieceBox(game);
    // Begin would wait for the whole puzzle. Here the pawn goes down early, so that the pans stand
    // level at 1 and 1 while more pieces are still to come.
    Put("p");
    game.Wait(1.8s);
    ASSERT_EQ(Shown("LeftPan") + Shown("RightPan"), "0101");
    game.Wait(8s);
    EXPECT_EQ(Running(), "GBS1");
    EXPECT_EQ(WalletManager::Instance().GetAvailableInBronze(), 0);
}

TEST_F(ScalesTest, AShowingSucceedsOnceAndATileCancelsTheAdvance) {
    SolveBalancePuzzle(game);
    EXPECT_TRUE(game.Sees("scales/success"));
    EXPECT_TRUE(game.Find("GBS1/BeetleCase"));
    game.Wait(0.5s);
    // Moves a piece after the success and drops it by the same pan; levelling the pans again must
    // not count as another attempt.
    game.Drag(game.Object("RightPan/1"), game.Object("RightPan").Position() + Vec2{1, 1});
    game.Wait(7s);
    EXPECT_EQ(ScalesProgress::Lesson().GetPuzzle(0).Status.Attempts, 1);
    EXPECT_EQ(Running(), "GBS2");

    SolveBalancePuzzle(game);
    // The tile is tapped before the advance from GBS2 happens. If that advance were still pending,
    // the five seconds would carry the game away from GBS5.
    game.Tap("GBS5");
    game.Wait(5s);
    EXPECT_EQ(Running(), "GBS5");
    SolveBalancePuzzle(game);
    game.Wait(3.1s);
    EXPECT_EQ(Running(), "GBS6");
}

TEST_F(ScalesTest, PiecesDroppedBetweenThePansComeBackIntoTheBox) {
    Begin("GBS6");
    game.Drag(game.Object("Box/r"), {0, 1});
    game.Drag(game.Object("Box/r"), {0, 2});
    EXPECT_FALSE(game.Find("Box/r"));

    // The box is closed without waiting for the dropped rooks, so they have to come back into a
    // closed box: counted, but not shown.
    game.Tap("BoxButton");
    game.Wait(3s);
    EXPECT_FALSE(game.Find("Box/r")) << "The closed box shows nothing";
    EXPECT_EQ(Box().rook.Count, 2);

    game.Tap("Blind");
    game.Wait(1s);
    Put("rr");
    EXPECT_EQ(Total("RightPan"), 10);
    EXPECT_FALSE(game.Find("Box/r"));
}

TEST_F(ScalesTest, ATapOnAPieceOfAPanPlacesTheSelectedOneThere) {
    Begin("GBS9");
    Put("n");
    for (const std::string pan : {"LeftPan", "RightPan"}) {
        const float before = Total(pan);
        game.Wait(1s);
        game.Tap("Box/p");
        EXPECT_TRUE(game.Sees("scales/box_selection"));
        game.Tap(pan + "/1");
        game.Wait(1.1s);
        // The first tap used up the selection, so this one adds nothing and the pan gains 1, not
        // 2.
        game.Tap(pan + "/1");
        game.Wait(1.1s);
        EXPECT_EQ(Total(pan), before + 1) << pan;
    }
}

TEST_F(ScalesTest, AFingerThatSlidesOffAPanStillSendsThePieceToThatPan) {
    Begin("GBS4");
    game.Tap("Box/p");
    // The press on the pan decides. The finger lifts far away, and the pawn still makes 5 into 6.
    game.Drag(game.Object("LeftPan"), {5, 3});
    game.Wait(2s);
    EXPECT_EQ(Shown("LeftPan") + Shown("RightPan"), "0600");
}

TEST_F(ScalesTest, NinePiecesCanEachBePickedUpAndATenthGoesBack) {
    Begin("GBS8");
    // Eight pawns and a queen fill the nine slots and weigh 8 + 9 = 17, so the rook that follows
    // finds no place and returns to the box.
    Put("ppppppppq");
    game.Drag(game.Object("Box/r"), game.Object("RightPan").Position());
    game.Wait(3s);
    EXPECT_EQ(Total("RightPan"), 17);
    EXPECT_EQ(Box().rook.Count, 2);
    for (int slot = 1; slot <= 9; ++slot) {
        SceneObject* piece = game.Object(fmt::format("RightPan/{}", slot)).Children().at(0);
        // No neighbour may cover the middle of a piece, or a finger there would pick up the wrong
        // one.
        EXPECT_EQ(Collider::FrontMostAt(piece->Position()), piece) << slot;
    }
}

TEST_F(ScalesTest, AFullPanMakesRoomForThePuzzlesOwnPieces) {
    OpenPieceBox(game);
    game.Tap("GBS10");
    // The child fills all nine slots before GBS10's own pieces arrive, and these still have to
    // find a place.
    Put("ppppppppq", "LeftPan");
    game.Wait(9s);
    EXPECT_TRUE(Lesson().IsLoaded());
    AssertNothingLostOrDoubled();
}

TEST_F(ScalesTest, AHandShowsANewcomerTheButtonUntilTheBoxOpens) {
    game.Wait(4.4s);
    EXPECT_FALSE(game.Sees("ui/hand"));
    // The hand is due between 4.4 and 4.6 seconds after the start.
    game.Wait(0.2s);
    EXPECT_TRUE(game.Sees("ui/hand"));
    game.Tap("BoxButton");
    EXPECT_FALSE(game.Sees("ui/hand"));

    game.Tap("GBS2");
    game.Wait(1s);
    EXPECT_TRUE(game.CanTap("Box/p")) << "The puzzle changed while the box was opening";
}

TEST_F(ScalesTest, NoPieceIsLostOrCountedTwiceWhateverAChildDoes) {
    std::mt19937 chance(7);
    // The remainder is taken by hand because the standard distributions may give different numbers
    // in different libraries; with the fixed seed a failing run can be repeated.
    const auto below = [&](std::size_t count) { return chance() % count; };
    const auto anywhere = [&] {
        // Points range from -6.5 to 6.4 across and from -4 to 3.4 upwards, in steps of 0.1.
        return Vec2{static_cast<float>(below(130)) / 10 - 6.5F, static_cast<float>(below(75)) / 10 - 4};
    };
    const auto anyPiece = [&] {
        const auto pieces = World::Instance().FindAll<Piece>();
        const Vec2 point = pieces.empty() ? anywhere() : pieces[below(pieces.size())]->Object().Position();
        return std::abs(point.y) < 4 ? point : anywhere();
    };

    // A failed ASSERT leaves only the helper it stands in, so the loop has to look for it and
    // stop.
    for (int deed = 0; deed < 500 && !HasFatalFailure(); ++deed) {
        const auto kind = below(100);
        if (kind < 2) {
            game.Tap(fmt::format("GBS{}", 1 + below(8)));
        } else if (kind < (Box().IsBoxOpen ? 6 : 40)) {
            game.Tap("BoxButton");
        } else if (const Vec2 piece = anyPiece(); kind < 65) {
            game.Drag(piece, anywhere());
        } else {
            game.TapAt(piece);
            game.TapAt(kind < 90 ? anywhere() : anyPiece());
        }
        // Between 0 and 11 frames pass, so the next deed often meets pieces still on their way.
        game.Step(static_cast<int>(below(12)));
        AssertNothingLostOrDoubled();
        if (deed % 100 != 99) continue;

        // After every hundredth deed things may settle, and then a piece that belongs to a box
        // must be in it or held by the scales.
        game.Wait(2.9s);
        for (const ScalePiece* piece : World::Instance().FindAll<ScalePiece>()) {
            EXPECT_TRUE(!piece->boxCase || piece->IsInsideBox() || Lesson().scales->Holds(piece->Object()))
                << "A piece hangs in the air after deed " << deed;
        }
    }
}

}  // namespace
}  // namespace quillaby

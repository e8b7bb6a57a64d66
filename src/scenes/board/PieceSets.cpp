/*
 * Makes the builders that turn a bare object into a chess piece, one for each letter in each set.
 * PieceSet looks the pictures up once, when the set is made, and each builder keeps its own copy
 * and applies it whenever a piece is created. Which extras a piece gets depends on the pictures
 * found: facings for characters, stars and a mated look where a "_mated" picture exists.
 */
#include "scenes/board/PieceSets.h"

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "board/decorations/KingScript.h"
#include "board/decorations/StarScript.h"
#include "board/pieces/Animation.h"
#include "board/pieces/Piece.h"
#include "chess/Color.h"
#include "chess/pieces/IPiece.h"
#include "runtime/animation/AnimationClip.h"
#include "runtime/animation/Animator.h"
#include "runtime/base/Text.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/SceneObject.h"
#include "ui/GameAssets.h"

namespace quillaby {

namespace {

/// The pictures of one piece. Only a character has more than the one in which it rests.
struct PieceLook {
    Sprite resting;
    // Empty when the set has no such picture, and AddMatedLook is then skipped.
    Sprite mated;
    // Either all eight or none.
    std::vector<Sprite> facings;  ///< Clockwise from north.
};

// The case of the letter carries the colour: 'N' in "egypt" leads to "pieces/egypt/wn" and rests
// as "wn_se", while 'q' in "classic" is simply "pieces/classic/bq".
PieceLook LookOf(std::string_view set, char letter, bool isCharacter) {
    const bool isWhite = ChessEngine::IPiece(letter).color == ChessEngine::Color::White;
    const std::string path = fmt::format("pieces/{}/{}{}", set, isWhite ? 'w' : 'b', Text::Lower({&letter, 1}));
    PieceLook look{isCharacter ? path + (isWhite ? "_se" : "_sw") : path, Sprite::Find(path + "_mated")};
    if (isCharacter) {
        // AddFacings hands these out by position, so both lists must keep the same order.
        for (const char* facing : {"_n", "_ne", "_e", "_se", "_s", "_sw", "_w", "_nw"}) {
            look.facings.emplace_back(path + facing);
        }
    }
    return look;
}

void AddFacings(SceneObject& piece, const std::vector<Sprite>& facings) {
    auto& look = piece.Add<Animation>();
    // The iterator is not checked against the end, so the list must hold at least eight pictures.
    auto facing = facings.begin();
    for (Sprite* sprite : {&look.n, &look.ne, &look.e, &look.se, &look.s, &look.sw, &look.w, &look.nw}) {
        *sprite = *facing++;
    }
    // A character is slighter than a classic piece, and reads better when it fills its square.
    auto& tweak = piece.Add<PieceTweak>();
    tweak.relativeScale = {1.05F, 1.05F};
    tweak.relativeOffset = {0, 0.02F};
}

/// A piece in hand is larger, so that it shows around a finger.
void AddGrowthInHand(SceneObject& piece) {
    constexpr float GROWTH = 1.25F;
    // The clips have no length and act at once. Lowering divides by what lifting multiplied, so a
    // piece at scale 0.8 grows to 1 and returns to 0.8, whatever its theme's scale. "Lowered" can
    // follow only "Lifted", which keeps the two paired.
    piece.Add<Animator>()
        .State("Standing")
        .State("Lifted", AnimationClip().AtEnd([&piece] { piece.localScale *= GROWTH; }))
        .State("Lowered", AnimationClip().AtEnd([&piece] { piece.localScale /= GROWTH; }))
        .When(Animator::ANY_STATE, "isDragging", true, "Lifted")
        .When("Lifted", "isDragging", false, "Lowered");
}

void AddMatedLook(SceneObject& king, Sprite mated) {
    auto& script = king.Add<KingScript>();
    script.checkmate = mated;
    script.stars = king.Child("Stars").At({0, 0.36F}).InLayer(Layer::Effects).Hidden();
    // A third of a circle apart, and with one speed for all three they stay so. They share the
    // hidden parent as their axis, so showing that one object shows them all.
    for (const float alpha : {0.0F, 120.0F, 240.0F}) {
        auto& star = script.stars->Child("Star").Picture("board/mark/star").Scaled(0.8F).Add<StarScript>();
        star.axis = script.stars;
        star.radius = {0.42F, 0.12F};
        star.alpha = alpha;
        star.speed = 200;
    }
}

GameAssets::PieceTheme PieceSet(std::string_view set, bool ofCharacters) {
    GameAssets::PieceTheme theme;
    for (const char letter : std::string_view("KQRBNPkqrbnp")) {
        // The look is copied into the builder, which outlives this loop.
        theme[letter] = [letter, look = LookOf(set, letter, ofCharacters)](SceneObject& piece) {
            piece.tag = letter;
            AddGrowthInHand(piece.Picture(look.resting).Tappable({1, 1}));
            if (!look.facings.empty()) AddFacings(piece, look.facings);
            if (look.mated) AddMatedLook(piece, look.mated);
        };
    }
    return theme;
}

}  // namespace

// The flag says whether the pieces are characters with eight facings; the classic ones have a
// single picture.
void AddPieceSets(GameAssets& assets) {
    assets.classic = PieceSet("classic", false);
    assets.egypt = PieceSet("egypt", true);
    assets.egyptTorso = PieceSet("torso", true);
}

}  // namespace quillaby

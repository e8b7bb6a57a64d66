#include "scenes/walkme/WalkThroughs.h"

#include <map>

#include "board/walkme/BoardWalkMe.h"
#include "board/walkme/GeneralPieceWalkMe.h"
#include "runtime/base/Text.h"
#include "runtime/input/Collider.h"
#include "scenes/board/Captures.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "ui/GameAssets.h"
#include "ui/blink/Blinker.h"
#include "ui/layout/HideableSceneObject.h"

namespace quillaby {
namespace {

constexpr float CAPTIONED_SCALE = 1.3F;
constexpr float BOARD_BUTTON_SCALE = 0.9F;

/// A disc with its caption below it.
SceneObject& AddCaptionedButton(SceneObject& root, std::string name, std::string_view symbol, std::string caption,
                                Vec2 position, Action action) {
    SceneObject& button = AddRoundButton(root, std::move(name), symbol, position, std::move(action)).Object();
    const TextStyle style{.size = 0.27F, .box = {1.55F, 0.4F}, .outline = 0.14F, .outlineColor = Palette::INK};
    AddText(button.Scaled(CAPTIONED_SCALE), std::move(caption), {0, -0.75F}, style, Palette::WHITE);
    return button;
}

/// The piece as a chess set has it, and as a little Egyptian who turns round and round. On a wide screen both stand
/// beyond the strip that an open case fills; on a narrow screen both stand smaller below the case's handle, where the
/// frame leaves them the width of a button, and make way for the case while it is open.
void AddDisplayPieces(PieceWalkMe& walk, char letter) {
    const auto untouchable = [letter](const GameAssets::PieceTheme& set, float narrowShare, Vec2 narrowPlace) {
        return [piece = set.at(letter), narrowShare, narrowPlace](SceneObject& root) {
            piece(root);
            root.Get<Collider>().takesPointer = false;
            ResizeWhenNarrow(root, narrowShare, narrowPlace);
            GiveWayToOpenCase(root, true);
        };
    };
    walk.classicPieceTemplate = untouchable(GameAssets::Instance().classic, 0.58F, {5.63F, -2.8F});
    walk.styledPieceTemplate = untouchable(GameAssets::Instance().egypt, 0.53F, {5.63F, -1.33F});
    walk.whitePiecePosition = {7.1F, -3.7F};
    walk.blackPiecePosition = {7.1F, -1};
    walk.spinVelocity = 20;
}

template <class Kind = GeneralPieceWalkMe>
PieceWalkMe& AddWalkThrough(SceneObject& root, char letter, std::string script, std::string fen,
                            std::string_view moves) {
    PieceWalkMe& walk = root.Add<Kind>();
    walk.pieceTag = letter;
    walk.HelperKey = std::move(script);
    walk.fen = std::move(fen);
    walk.moves = Text::Split(moves, ' ');
    AddDisplayPieces(walk, letter);

    walk.replayBtn =
        AddCaptionedButton(root, "Replay", "replay", "WALKME_REPLAY", {-7.1F, -1.5F}, [&walk] { walk.Replay(); });
    walk.replayBtn->InLayer(Layer::Controls);
    walk.continueBtn =
        AddCaptionedButton(root, "Continue", "skip", "WALKME_SKIP", {7.1F, 2.7F}, [&walk] { walk.Continue(); });
    // It can be tapped while the narrators speak, and so would float over a menu.
    walk.continueBtn->InLayer(Layer::Narrator, 5).Add<HideableSceneObject>();
    walk.continueBtn->Add<Blinker>();
    // Above the display pieces, and the replay button across the board from them, both beyond the strips that the open
    // cases fill. On a narrow screen the upgrade button takes the place of this one, and it joins the replay button on
    // the other side. There the two stand below the case's handle, which their captions would cross, as large as the
    // board's other buttons, and make way for the case while it is open.
    for (const auto& [button, narrowPlace] :
         {std::pair{walk.continueBtn, Vec2{-5.72F, -1.17F}}, {walk.replayBtn, Vec2{-5.72F, -2.55F}}}) {
        PinToScreen(*button, {0.5F, 0.5F}, button->localPosition);
        PinElsewhereWhenNarrow(*button, narrowPlace);
        ResizeWhenNarrow(*button, BOARD_BUTTON_SCALE / CAPTIONED_SCALE);
        GiveWayToOpenCase(*button, false);
    }
    return walk;
}

/// A rule takes both sides to show, and their squares would only distract from it.
void ShowOnlyTheMoves(PieceWalkMe& walk) {
    walk.IsShowPossibleMoves = walk.isHighlightSquareAfterMove = false;
    walk.MoveTime = 2.5F;
}

/// Sideways, forwards and aslant, round the squares that the pawn guards.
void BuildKingWalk(SceneObject& root) {
    AddWalkThrough(root, 'K', "T1_KING", "8/5p2/8/8/3K4/8/8/8 w - - 0 1", "Kd4e4 Ke4e5 Ke5f6 Kf6f7");
}

void BuildQueenWalk(SceneObject& root) {
    auto& walk = AddWalkThrough(root, 'Q', "T1_QUEEN", "8/2p5/8/8/3Q4/8/8/8 w - - 0 1", "Qd4h4 Qh4h2 Qh2c7");
    walk.SquareEmphasizeTime = 0.3F;
}

void BuildRookWalk(SceneObject& root) {
    AddWalkThrough(root, 'R', "T1_ROOK", "8/6p1/8/8/3R4/8/8/8 w - - 0 1", "Rd4b4 Rb4b7 Rb7g7");
}

void BuildBishopWalk(SceneObject& root) {
    AddWalkThrough(root, 'B', "T1_BISHOP", "8/8/8/p7/3B4/8/8/8 w - - 0 1", "Bd4f6 Bf6d8 Bd8a5");
}

/// Over a wall of pawns, and back to capture one of them.
void BuildKnightWalk(SceneObject& root) {
    auto& walk = AddWalkThrough(root, 'N', "T1_KNIGHT", "8/8/8/2ppp3/3N4/8/8/8 w - - 0 1", "Nd4c6 Nc6e7 Ne7d5");
    walk.SquareEmphasizeTime = 0.7F;
    walk.isHighlightSquareAfterMove = false;
}

/// The double step, a single one, and a capture.
void BuildPawnWalk(SceneObject& root) {
    auto& walk = AddWalkThrough(root, 'P', "T1_PAWN", "8/8/3p4/8/8/8/4P3/8 w - - 0 1", "Pe2e4 Pe4e5 Pe5d6");
    walk.SquareEmphasizeTime = 1;
    walk.MoveTime = 2;
}

/// White's pieces go home in the order in which the narrators have named them.
void BuildBoardWalk(SceneObject& root) {
    AddWalkThrough<BoardWalkMe>(root, 'K', "T1_BOARD", "rnbqkbnr/pppppppp/8/P1P2P1P/1PNPKBP1/NR1QPBR1/8/8 w - - 0 1",
                                "Rb3a1 Rg3h1 Na3b1 Nc4g1 Bf4c1 Bf3f1 Qd3d1 Ke4e1 "
                                "Pb4a2 Pa5b2 Pd4c2 Pc5d2 Pf5e2 Pe3f2 Ph5g2 Pg4h2");
}

/// White castles on the short side and Black on the long one.
void BuildCastleWalk(SceneObject& root) {
    ShowOnlyTheMoves(
        AddWalkThrough(root, 'K', "T4_CASTLE", "r3k2r/ppp2ppp/8/8/8/8/PPP2PPP/R3K2R w KQkq - 0 1", "Ke1g1 ke8c8"));
}

void BuildEnPassantWalk(SceneObject& root) {
    ShowOnlyTheMoves(
        AddWalkThrough(root, 'P', "T4_ENPASSANT", "4k3/3p4/8/8/4P3/8/8/4K3 w - - 0 1", "Pe4e5 pd7d5 Pe5d6"));
}

}  // namespace

Template WalkThroughFor(std::string_view subLevelName) {
    const std::map<std::string_view, Template> walks{
        {"King Moves", BuildKingWalk},     {"Queen Moves", BuildQueenWalk},   {"Rook Moves", BuildRookWalk},
        {"Bishop Moves", BuildBishopWalk}, {"Knight Moves", BuildKnightWalk}, {"Pawn Moves", BuildPawnWalk},
        {"Board Setup", BuildBoardWalk},   {"Castle", BuildCastleWalk},       {"En Passant", BuildEnPassantWalk}};
    const auto walk = walks.find(subLevelName);
    return walk == walks.end() ? Template() : walk->second;
}

}  // namespace quillaby

/*
 * Drives a demonstration by events. Narration and board loading may finish in either order, and
 * whichever comes last starts the routine that points out squares and plays the moves. Progress
 * lives in movesPlayed_, which goes up only when a move lands, so a routine that is stopped and
 * started again resumes at the first move that has not landed. The buttons follow along: skip
 * while it runs, replay and continue at its end.
 */
#include "board/walkme/PieceWalkMe.h"

#include "app/Game.h"
#include "app/SceneChanger.h"
#include "board/BoardManager.h"
#include "board/pieces/Piece.h"
#include "board/pieces/PieceSpin.h"
#include "board/squares/SquareManager.h"
#include "narrator/HelpRunnerScript.h"
#include "ui/blink/Blinker.h"
#include "ui/text/LocalizedRichText.h"
#include "ui/widgets/AbstractSelect.h"

namespace quillaby {

void PieceWalkMe::StartWalkMe(BoardManager& boardManager) {
    Object().SetActive(true);
    boardManager_ = boardManager;
    boardManager.isDemonstrating = true;
    // This sets isNarrating_ before BoardReady is subscribed to, so a board that is ready early
    // cannot start the moves while the narrators speak.
    PlayNarration();
    boardManager.BoardReady.Subscribe(*this, &PieceWalkMe::OnBoardReady);
}

void PieceWalkMe::OnStart() {
    ShowSkipButton();
    CreateObject(classicPieceTemplate, CLASSIC_SCALE, whitePiecePosition);
    CreateObject(styledPieceTemplate, STYLED_SCALE, blackPiecePosition);
}

// Does not call Play itself. The count is cleared first, so that a BoardReady raised by the new
// position finds all moves still to be played.
void PieceWalkMe::Replay() {
    movesPlayed_ = 0;
    Board().SetPosition(fen);
}

void PieceWalkMe::Continue() {
    Game::Instance().GameMode = GameMode::Solve;
    SceneChanger::LoadScene("BoardScene", false);
    Object().Destroy();
}

BoardManager& PieceWalkMe::Board() const {
    return *boardManager_;
}

void PieceWalkMe::PlayNarration() {
    isNarrating_ = true;
    HelperManager::Instance().HelperClosed.Subscribe(*this, &PieceWalkMe::OnHelperClosed);
    HelperManager::Instance().Show(HelperKey);
    if (auto* runner = World::Instance().Find<HelpRunnerScript>()) runner->HelpKey = HelperKey;
}

// The narrators also leave with the scene, and then there is nothing to show.
void PieceWalkMe::OnHelperClosed() {
    isNarrating_ = false;
    // PlayNarration subscribes afresh each time, and the manager is shared, so a helper closed
    // later must not start the demonstration again.
    HelperManager::Instance().HelperClosed.Unsubscribe(*this);
    if (isBoardLoaded_ && IsLive()) Play();
}

// The subscription is kept, so each further BoardReady restarts the routine, unless the narrators
// are still speaking.
void PieceWalkMe::OnBoardReady() {
    isBoardLoaded_ = true;
    if (!isNarrating_) Play();
}

void PieceWalkMe::Play() {
    ShowSkipButton();
    // The old routine has to end first, or two of them would play from the same movesPlayed_.
    playing_.Stop();
    Board().ClearArrows();
    playing_ = Start(ShowPossibleMoves());
}

Routine PieceWalkMe::ShowPossibleMoves() {
    // A restart after the last move has nothing left to show but the buttons. Without the test for
    // an empty list, a demonstration with no moves would end here too, as 0 equals 0, and its
    // target squares would never be shown.
    if (!moves.empty() && movesPlayed_ == moves.size()) co_return ShowReplayBtns();

    const ChessEngine::Square from = GetPieceSquare();
    Squares targets = IsShowPossibleMoves ? GetMoves() : Squares();
    Sort(from, targets);

    co_await Seconds{FIRST_PAUSE};
    for (const ChessEngine::Square target : targets) {
        Board().squareManager->Emphasize(from, target);
        co_await Seconds{SquareEmphasizeTime};
        Board().squareManager->DeEmphasize(target);
    }
    Board().squareManager->highlight(targets);
    co_await Seconds{MoveTime};

    while (movesPlayed_ < moves.size()) {
        // Remembers the count before the move. The wait below lasts at least MoveTime and then
        // until OnMoveLanded has raised the count, so a slow glide cannot be overtaken by the next
        // move.
        const std::size_t index = movesPlayed_;
        Board().ClearArrows();
        Board().MakeMove(moves[index], false, WhileAlive(*this, [this] { OnMoveLanded(); }));
        co_await Seconds{MoveTime};
        while (movesPlayed_ == index) co_await NextFrame{};
    }
    ShowReplayBtns();
}

void PieceWalkMe::OnMoveLanded() {
    namespace MoveString = ChessEngine::MoveString;
    const auto sideOf = [](const std::string& move) { return ChessEngine::IPiece(move.front()).color; };
    const std::string& played = moves[movesPlayed_++];
    const std::string* next = movesPlayed_ < moves.size() ? &moves[movesPlayed_] : nullptr;

    // A played move passes the turn. When the same side moves again, as with two white rook moves
    // in a row, the turn is handed back. This must come before GetMoves, which asks for the side
    // to move.
    if (next && sideOf(*next) == sideOf(played)) Board().board.flipColor();
    if (isHighlightSquareAfterMove) Board().squareManager->highlight(GetMoves());
    if (next) Board().squareManager->ShowArrow(MoveString::From(*next).name(), MoveString::To(*next).name());
}

// A square that two pieces can reach appears twice.
PieceWalkMe::Squares PieceWalkMe::GetMoves() const {
    Squares all;
    for (const SceneObject* piece : Board().GetActivePieces(Board().board.getFlags().SideToMove)) {
        const Squares targets = Board().GetValidMoves(piece->Get<Piece>());
        all.insert(all.end(), targets.begin(), targets.end());
    }
    return all;
}

// Takes the first active piece, so the side to move must have at least one.
ChessEngine::Square PieceWalkMe::GetPieceSquare() const {
    return Board().GetActivePieces(Board().board.getFlags().SideToMove).at(0)->Get<Piece>().Square->ToEngine();
}

void PieceWalkMe::CreateObject(const Template& piece, float scale, Vec2 position) {
    if (!piece) return;
    SceneObject& object = Object().Child("DisplayPiece", piece).Scaled(scale).InLayer(Layer::Pieces);
    object.SetPosition(position);
    auto& spin = object.Add<PieceSpin>();
    spin.SetVelocity(spinVelocity);
    spin.StartSpin();
}

void PieceWalkMe::ShowSkipButton() {
    replayBtn->SetActive(false);
    continueBtn->Get<Blinker>().Stop();
    SetButtonText("WALKME_SKIP");
}

void PieceWalkMe::ShowReplayBtns() {
    replayBtn->SetActive(true);
    SetButtonText("WALKME_CONTINUE");
    BlinkContinueButton();
}

void PieceWalkMe::SetButtonText(std::string key) {
    continueBtn->FindInChildren<LocalizedRichText>()->SetCurrntText(std::move(key));
}

void PieceWalkMe::BlinkContinueButton() {
    auto& look = continueBtn->Get<AbstractSelect>();
    auto& blinker = continueBtn->Get<Blinker>();
    // The actions hold `look` by reference, which works because it sits on the same button as the
    // blinker that calls them.
    blinker.SetCustomAction([&look] { look.ShowSelectedSprite(); }, [&look] { look.ShowNormalSprite(); });
    blinker.DoBlink();
}

}  // namespace quillaby

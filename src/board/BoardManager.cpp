/*
 * Runs the board scene in the mode held by Game. NewGame clears what the last game left and ends
 * in SetPosition, which sets the board, the player's side and the view, stops what was under way
 * and publishes the new position. A move is answered by Reply, which turns to the puzzle builder,
 * the judge or the computer player, depending on the mode. IsWaitingForMove tells whether a move
 * may be made now.
 */
#include "board/BoardManager.h"

#include "app/Game.h"
#include "app/SceneChanger.h"
#include "board/WalkThrough.h"
#include "board/feedback/PuzzleInstructionsManager.h"
#include "core/EventManager.h"
#include "runtime/scene/World.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {

void BoardManager::OnCreate() {
    ThemeManager& themes = ThemeManager::getInstance();
    themes.pieces.Changed.Subscribe(*this, &BoardManager::OnPieceManagerChanged);
    themes.squares.Changed.Subscribe(*this, &BoardManager::OnSquareManagerChanged);
    themes.ThemeChanged.Subscribe(*this, &BoardManager::Rebuild);
    if (Game::Instance().GameMode == GameMode::Game) initGameMode();
    ShowBackToPrviousButton(SceneChanger::IsHistory());
}

void BoardManager::OnStart() {
    switch (Game::Instance().GameMode) {
        case GameMode::Game:
            ThemeManager::getInstance().ApplyTheme();
            capturePieceController.Clear();
            return SoundManager::Play(Sound::ArenaEnterPlay);
        case GameMode::Solve: SoundManager::Play(Sound::ArenaEnterPuzzle); return ShowNextPuzzle();
        case GameMode::Build: return BuildNewPuzzle();
        case GameMode::WalkMe: return NewGame(GameMode::WalkMe, ChessEngine::Board::START_FEN);
    }
}

void BoardManager::OnLateUpdate() {
    if (!pieceManager) return;
    input.RefreshDragging();
    const Ref<Piece> selected = input.SelectedPiece();
    // The mark is hidden while no move is accepted, and a selected piece without a square has no
    // place to show it.
    selectionMark->SetActive(selected && selected->Square && IsWaitingForMove());
    if (selectionMark->IsActive()) selectionMark->SetPosition(selected->Square->SceneObject->Position());
}

void BoardManager::NewGame(GameMode mode, std::string_view startFen) {
    std::string position(startFen);
    // A walk-through brings its own position, so startFen is not used for it and StartWalkThrough
    // sets the board instead.
    if (mode != GameMode::WalkMe) board = ChessEngine::Board(position);

    SoundManager::Play(Sound::NewGame);
    Game::Instance().GameMode = mode;
    isPreventTouchingEnemyPieces = mode != GameMode::Build;
    isDemonstrating = false;
    if (mode != GameMode::Solve) puzzlePlayer = nullptr;
    if (walkThrough_) walkThrough_->Destroy();
    CleanUp();

    if (mode == GameMode::Game) {
        // Set before initGameMode, which builds the board from fen.
        fen = position;
        initGameMode();
    } else if (mode == GameMode::WalkMe) {
        fen = position = StartWalkThrough();
    }
    SetPosition(position);
}

void BoardManager::SetPosition(std::string_view newFen) {
    board = ChessEngine::Board(newFen);
    // The side to move becomes the player's: a FEN with "b" to move makes PlayerColor Black and
    // turns the board round.
    PlayerColor = board.getFlags().SideToMove;
    SquareManager::SetFlipped(PlayerColor == ChessEngine::Color::Black);
    CancelPendingSteps();
    // With no board shown, the position and the side are still kept; only the theme, the event,
    // the threats and the instructions are left out.
    if (!AbstractThemeManager::IsBoardShown()) return;

    ThemeManager::getInstance().ApplyTheme();
    EventManager::Instance().Publish(EventManager::BOARD_POSITION_SET, this);
    ShowThreats({});
    ShowInstructions();
}

void BoardManager::ResetByContext() {
    Game::Instance().GameMode == GameMode::Solve ? ShowCurrentPuzzle() : NewGame(ChessEngine::Board::START_FEN);
}

void BoardManager::initGameMode() {
    board = ChessEngine::Board(fen.empty() ? ChessEngine::Board::START_FEN : fen);
    // Replaced rather than added to, so the old computer player does not stay beside the new one.
    if (player_) player_->Object().Destroy();
    player_ = Object().Child("Computer", playEngine).Get<Computer::Player>();
}

std::string BoardManager::StartWalkThrough() {
    walkThrough_ = World::Instance().Scene().Child("WalkMePiece", Game::Instance().WalkMeTemplate);
    auto* demonstration = walkThrough_->Find<WalkThrough>();
    // A template without a WalkThrough gives an empty board and starts no demonstration.
    if (!demonstration) return std::string(EMPTY_BOARD);
    board = ChessEngine::Board(demonstration->fen);
    demonstration->StartWalkMe(*this);
    return demonstration->fen;
}

void BoardManager::CancelPendingSteps() {
    StopRoutines();
    if (player_) player_->StopRoutines();
    moves.Cancel();
    mover.Cancel();
    capturePieceController.Clear();
    judge.Reset();
    // Stopping the routines can cut a flip short after doFlip has made the board invisible, so it
    // is shown again here.
    flipper_.ShowBoard();
}

void BoardManager::CleanUp() {
    for (SceneObject* object : World::Instance().Scene().Children()) {
        if (object->tag == "PuzzleBuild") object->SetActive(Game::Instance().GameMode == GameMode::Build);
    }
    success->SetActive(false);
    failure->SetActive(false);
    draw->SetActive(false);
    ClearArrows();
}

void BoardManager::ShowInstructions() {
    if (Game::Instance().GameMode != GameMode::Solve) return pis->Object().SetActive(false);
    pis->ShowInstructions(PlayerColor, PuzzleInstructionsManager::Instance().GetKey());
}

void BoardManager::Reply(const std::string& move) {
    switch (Game::Instance().GameMode) {
        case GameMode::Build: return puzzleBuilder.AddMove(move);
        case GameMode::Solve: return judge.CheckMove(move);
        case GameMode::Game:
            // player_ and board are read when the delay ends, not when the move is made.
            After(Game::Instance().GetGameData().MoveSpeed, [this] { player_->Play(board, *this); });
            return;
        case GameMode::WalkMe: return;
    }
}

bool BoardManager::IsWaitingForMove() const {
    // NewGame clears this flag for Build mode, where the turn is therefore not checked and both
    // sides can be moved.
    if (isPreventTouchingEnemyPieces && !board.IsMyTurn(PlayerColor)) return false;
    return !mover.IsBusy() && !moves.IsAwaitingPromotion() && !judge.HasDecided() && !flipping->IsActive() &&
           !isDemonstrating;
}

void BoardManager::BackToPrevious() {
    SceneChanger::GoBackOrMain();
}

void BoardManager::BackToMain() {
    // Goes to World directly, so nothing is added to the history and SceneChanger's Loading is not
    // raised.
    World::Instance().LoadScene("Main");
}

void BoardManager::ShowBackToPrviousButton(bool show) {
    if (SceneObject* button = World::Instance().FindNamed("BackToPrevious", Search::All)) button->SetActive(show);
}

}  // namespace quillaby

/*
 * Runs a capture from the blow to the landing. OnCapture publishes the value, opens the right case
 * and starts an animated flight, which is kept in flights_ until its handler reports the end,
 * either from the animation or through LandOne. OnCaptureEnded then strips the flight's components
 * from the piece and hands it to the case. The static methods keep the two cases in step with the
 * board.
 */
#include "board/captures/CapturePieceController.h"

#include <utility>

#include "board/BoardManager.h"
#include "board/captures/CalculatorItem.h"
#include "board/captures/CaptureHandler.h"
#include "board/captures/PieceCase.h"
#include "board/decorations/ArcFly.h"
#include "board/decorations/Lifetime.h"
#include "board/pieces/Piece.h"
#include "board/pieces/PieceManager.h"
#include "board/pieces/PieceSpin.h"
#include "board/squares/SquareManager.h"
#include "chess/Color.h"
#include "core/EventManager.h"
#include "runtime/animation/Animator.h"
#include "runtime/scene/World.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

namespace {

constexpr const char* LEFT_CASE = "CaseLeft";
constexpr const char* RIGHT_CASE = "CaseRight";

PieceCase& CaseNamed(const char* name) {
    return World::Instance().Scene().GetChild(name).Get<PieceCase>();
}

}  // namespace

void CapturePieceController::OnCapture(Piece& piece, Action callback) {
    SoundManager::Play(Sound::PieceCapture);
    // The tooltip is created while the arguments are built, and the same signed value goes to the
    // subscribers as a float.
    EventManager::Instance().Publish(EventManager::PIECE_BALANCE_CHANGED, this, {ShowCapturedTooltip(piece)});
    ShowContusion(piece);

    SceneObject& object = piece.Object().InLayer(Layer::Effects);
    auto& spin = object.Add<PieceSpin>();
    spin.SetVelocity(SPIN_VELOCITY);
    spin.StartSpin();

    // The handler must know its case before the flight begins, since both the animator and the
    // landing read it from there.
    auto& handler = object.Add<CaptureHandler>();
    handler.CaptureEnded.Subscribe(*this, &CapturePieceController::OnCaptureEnded);
    handler.PieceCase = GetCaseFor(piece);
    handler.PieceCase->OpenCase();
    handler.Callback = std::move(callback);
    handler.flight = World::Instance().Instantiate(FLIGHT_TEMPLATE, &object);
    flights_.emplace_back(handler);

    auto& animator = handler.flight->Get<Animator>();
    // The case's tag and the kind of piece serve as parameter names, so they must match those in
    // the flight's animator.
    animator.SetBool(handler.PieceCase->Object().tag, true);
    animator.SetBool(piece.Kind(), true);
    animator.SetBool("isCaptured", true);
}

void CapturePieceController::OnCaptureNew(Piece& piece) {
    piece.Object().Add<ArcFly>();
}

void CapturePieceController::LandOne() {
    // Flights are appended at the back, so the front is the oldest. There must be one: check
    // IsBusy first.
    flights_.front()->OnCaptureEnded();
}

void CapturePieceController::Clear() {
    // The list is emptied before the cases close. A reference may be null by now if its piece has
    // been destroyed.
    for (const auto& flight : std::exchange(flights_, {})) {
        if (flight) flight->PieceCase->CloseCase();
    }
    for (const char* name : {RIGHT_CASE, LEFT_CASE}) {
        // A scene without cases is allowed here, whereas CaseNamed expects the object to exist.
        if (!World::Instance().Scene().FindChild(name)) continue;
        CaseNamed(name).Clear();
        CaseNamed(name).ChangeSprites(SquareManager::isFlipped());
    }
}

void CapturePieceController::FlipCases() {
    CaseNamed(RIGHT_CASE).Flip(SquareManager::isFlipped(), CaseNamed(LEFT_CASE));
}

void CapturePieceController::UpdateCases(PieceManager& pieceSet) {
    for (const char* name : {RIGHT_CASE, LEFT_CASE}) CaseNamed(name).UpdatePieces(pieceSet);
}

PieceCase& CapturePieceController::GetCaseFor(const Piece& piece) {
    const bool isWhite = piece.Color() == ChessEngine::Color::White;
    // The two conditions work as an exclusive or: White unflipped and Black flipped go left, the
    // other two combinations go right.
    return CaseNamed(isWhite != SquareManager::isFlipped() ? LEFT_CASE : RIGHT_CASE);
}

float CapturePieceController::ShowCapturedTooltip(const Piece& piece) const {
    // If the child plays White, a lost white piece of weight 3 gives -3, and a captured black one
    // of weight 5 gives 5.
    const float value = piece.Color() == boardManager_.PlayerColor ? -piece.Weight() : piece.Weight();
    const Vec2 position = piece.Object().Position();
    // The tooltip is not a child of the piece, so it rises from the place of capture and does not
    // follow the flight.
    SceneObject& tooltip = World::Instance().Instantiate(VALUE_TEMPLATE).At(position);
    tooltip.Get<CalculatorItem>().Set(value);
    tooltip.Add<Lifetime>(EFFECT_TIME);
    GeneralMovementScript::Of(tooltip).MoveTo(position + VALUE_RISE, EFFECT_TIME);
    return value;
}

void CapturePieceController::ShowContusion(Piece& piece) {
    World::Instance().Instantiate(CONTUSION_TEMPLATE, &piece.Object()).At({0, 0.5F}).Add<Lifetime>(EFFECT_TIME);
}

void CapturePieceController::OnCaptureEnded(const CaptureEndedEvent& e) {
    SceneObject& object = e.Piece->Object();
    auto& handler = object.Get<CaptureHandler>();
    // This flight has to leave the list before the search below, or it would itself keep the case
    // open.
    std::erase(flights_, Ref<CaptureHandler>(handler));
    handler.flight->Destroy();
    handler.Remove();
    object.Get<PieceSpin>().Remove();
    object.Hidden();

    SoundManager::Play(Sound::CaseAddPiece);
    e.PieceCase->AddPiece(*e.Piece);
    const auto isAwaited = [&e](const auto& flight) { return flight->PieceCase == e.PieceCase; };
    // With two pieces bound for one case, the first landing leaves it open and the second closes
    // it.
    if (std::none_of(flights_.begin(), flights_.end(), isAwaited)) e.PieceCase->CloseCase();
}

}  // namespace quillaby

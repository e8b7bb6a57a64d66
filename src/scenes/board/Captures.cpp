/*
 * Builds the two capture cases, the flight of a captured piece to its shelf and the balance strip.
 * A cabinet carries PieceCase, Clearance and an Animator together: the switch "isOpen" starts a
 * slide, the slide reports back to PieceCase at its marks, and OpenChanged tells Clearance what
 * has to fade. A flight ends at the same picture anchors on which AddShelves sets the pieces, so
 * the two stay in step through the picture alone.
 */
#include "scenes/board/Captures.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/captures/CalculatorItem.h"
#include "board/captures/CaptureHandler.h"
#include "board/captures/CapturePieceController.h"
#include "board/captures/CaseButton.h"
#include "board/captures/PieceCalculatorScript.h"
#include "board/captures/PieceCase.h"
#include "board/captures/PieceInCase.h"
#include "runtime/animation/AnimationClip.h"
#include "runtime/animation/Animator.h"
#include "runtime/base/Event.h"
#include "runtime/base/Geometry.h"
#include "runtime/input/Collider.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/Clock.h"
#include "runtime/scene/Resources.h"
#include "runtime/scene/World.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/kit/Texts.h"
#include "ui/widgets/number.h"

namespace quillaby {

namespace {

// Both cases take the places of their shelves and handles from this picture, whichever one they
// show, so the two pictures have to share one layout.
constexpr const char* CASE_FOR_WHITE = "board/case/for_white";
constexpr const char* CASE_FOR_BLACK = "board/case/for_black";
// Distance of a cabinet's centre from the middle of the board, negated for the left case. Opening
// moves it 1.4 outward.
constexpr float CASE_OPEN_X = 5.12F;
constexpr float CASE_SHUT_X = 3.72F;
constexpr int LARGEST_COUNT = 10;

// GiveWayToOpenCase finds the cabinets by these names.
constexpr const char* LEFT_CASE = "CaseLeft";
constexpr const char* RIGHT_CASE = "CaseRight";

// In seconds. The height below is what the arc adds half way, on top of the straight line.
constexpr float FLIGHT_TIME = 0.55F;
constexpr float FLIGHT_HEIGHT = 1.3F;

/// On a narrow screen what stands beside the frame would lie over an open case, so while the case is open it fades
/// away and takes no taps.
class Clearance : public Component {
public:
    static constexpr float FADE_TIME = 0.25F;

    // Register an object before the case opens, because colliders are silenced only at that
    // moment. The reference is tested at each later use, as the object may be gone by then.
    void Add(SceneObject& object) { inTheWay_.emplace_back(object); }

    void OnStart() override { Object().Get<PieceCase>().OpenChanged.Subscribe(*this, &Clearance::Follow); }

    // Moves each opacity one step towards 0 or 1, so a case that turns back half way through a
    // fade carries on from the opacity reached, without a jump.
    void OnUpdate() override {
        const float step = cleared_ ? -Clock::STEP / FADE_TIME : Clock::STEP / FADE_TIME;
        for (const auto& object : inTheWay_) {
            if (object) object->opacity = std::clamp(object->opacity + step, 0.0F, 1.0F);
        }
    }

    /// The scene may end while the case is open, and some of what made way outlasts it.
    void OnDestroy() override {
        // Gives the taps back through the usual path. The opacity is then set at once, since no
        // further update would finish the fade.
        Follow(false);
        for (const auto& object : inTheWay_) {
            if (object) object->opacity = 1;
        }
    }

private:
    // Does nothing when the state is unchanged, so a repeated signal cannot silence twice. The
    // width of the screen counts only on opening: a case that shuts after the screen has widened
    // still restores what it cleared.
    void Follow(bool open) {
        if (open == cleared_ || (open && !IsNarrowScreen())) return;
        cleared_ = open;
        if (!open) {
            // The exchange empties the list as it hands it over, so the next opening starts with
            // none.
            for (const auto& collider : std::exchange(silenced_, {})) {
                if (collider) collider->takesPointer = true;
            }
            return;
        }
        for (const auto& object : inTheWay_) {
            if (!object) continue;
            for (Collider* collider : object->FindAllInChildren<Collider>(Search::All)) {
                // A collider that was already off is not recorded, and so shutting the case does
                // not switch it on by mistake.
                if (!collider->takesPointer) continue;
                collider->takesPointer = false;
                silenced_.emplace_back(*collider);
            }
        }
    }

    std::vector<Ref<SceneObject>> inTheWay_;
    // Just the colliders that Follow switched off itself.
    std::vector<Ref<Collider>> silenced_;
    // True from an opening on a narrow screen until the case shuts. It stays false on a wide one.
    bool cleared_ = false;
};

/// Slides from wherever the case is, so that it can change its mind half way.
AnimationClip CaseSlide(SceneObject& cabinet, float x, float wait, float time) {
    // The closure keeps its starting point between calls and takes it anew at time 0. During the
    // wait the share is held at 0: with a wait of 0.3 and a time of 0.35 the case stands still
    // until 0.3, is half way at 0.475 and arrives at 0.65.
    const auto slide = [x, wait, time, from = 0.0F](SceneObject& object, float now) mutable {
        if (now == 0) from = object.localPosition.x;
        object.localPosition.x = Lerp(from, x, Eased(Ease::Smooth, std::max(0.0F, now - wait) / time));
    };
    return AnimationClip(wait + time).Drive(cabinet, slide);
}

// The shelf object stays at the cabinet's origin, so the anchors of the case picture serve
// directly as places for its children.
void AddShelves(SceneObject& cabinet) {
    const Sprite picture = CASE_FOR_WHITE;
    for (const auto& [kind, name] : PieceCase::SHELVES) {
        SceneObject& object = cabinet.Child(name);
        auto& shelf = object.Add<PieceInCase>();
        shelf.pieceGO = object.Child("piece").At(picture.Anchor(name)).Hidden();
        shelf.numberGO = object.Child("count").At(picture.Anchor(fmt::format("{}_count", name))).Add<number>();
        // One above the shelf's own order, so that the count is not covered by the piece.
        shelf.numberGO->Object().order = shelf.orderInLayer + 1;
        // Filled in order from zero, so that the index is the count: numbers[3] shows "count_3".
        // With 0 and 10 included that makes eleven pictures.
        for (int count = 0; count <= LARGEST_COUNT; ++count) {
            shelf.numberGO->numbers.emplace_back(fmt::format("board/case/count_{}", count));
        }
    }
}

// The side is the cabinet's tag and becomes part of both names: "left" gives the picture
// "handle_left" and the anchor "handle_left" on the case.
void AddHandle(SceneObject& cabinet, const std::string& side) {
    const Sprite handle = "board/case/handle_" + side;
    SceneObject& object = cabinet.Child("button").At(Sprite(CASE_FOR_WHITE).Anchor("handle_" + side));
    auto& button = object.Picture(handle).Tappable().InLayer(Layer::Default, -1).Add<CaseButton>();
    button.selectLeft = object.Child("selectLeft").At(handle.Anchor("arrow")).Picture("board/case/arrow_left").Hidden();
    button.selectRight =
        object.Child("selectRight").At(handle.Anchor("arrow")).Picture("board/case/arrow_right").Hidden();
}

// The animator at the end can enter "Opening" from any state, even in the middle of "Closing",
// because CaseSlide starts from where the case is. "Closing" follows only from "Opening", which
// remains the state while the case stands open.
void AddCase(SceneObject& scene, bool right) {
    const float outward = right ? 1 : -1;
    SceneObject& cabinet = scene.Child(right ? RIGHT_CASE : LEFT_CASE).At({outward * CASE_SHUT_X, 0});
    // Set before AddHandle, which is given the tag as its side.
    cabinet.tag = right ? "right" : "left";
    auto& script = cabinet.Picture(right ? CASE_FOR_BLACK : CASE_FOR_WHITE).Tappable({1.36F, 5.2F}).Add<PieceCase>();
    script.flippedCase = right ? CASE_FOR_WHITE : CASE_FOR_BLACK;
    cabinet.Child("select").Picture("board/case/select").InLayer(Layer::Default, -2).Hidden();
    AddHandle(cabinet, cabinet.tag);
    AddShelves(cabinet);
    // In OnStart it looks for the PieceCase on its own object, so it has to sit on the cabinet
    // itself.
    cabinet.Add<Clearance>();

    // It lingers before it shuts, so that the piece which has just landed is seen on its shelf.
    cabinet.Add<Animator>()
        .State("Shut")
        .State("Opening", CaseSlide(cabinet, outward * CASE_OPEN_X, 0, 0.3F)
                              .At(0, [&script] { script.OnOpenBegin(); })
                              .AtEnd([&script] { script.OnOpenEnd(); }))
        .State("Closing", CaseSlide(cabinet, outward * CASE_SHUT_X, 0.3F, 0.35F)
                              .At(0.3F, [&script] { script.OnCloseBegin(); })
                              .AtEnd([&script] { script.OnCloseEnd(); }))
        .When(Animator::ANY_STATE, "isOpen", true, "Opening")
        .When("Opening", "isOpen", false, "Closing");
}

/// The shelf of an open case that the switches of a flight name. A king has none, and makes for the middle.
Vec2 Destination(const Animator& flight) {
    // Aims at the open position even while the case is still sliding out, so the piece and its
    // shelf meet at the end. A shelf anchored at {0.1, 1.5} in the right case gives {5.22, 1.5}.
    const Vec2 cabinet{flight.GetBool("right") ? CASE_OPEN_X : -CASE_OPEN_X, 0};
    for (const auto& [kind, name] : PieceCase::SHELVES) {
        if (flight.GetBool(kind)) return cabinet + Sprite(CASE_FOR_WHITE).Anchor(name);
    }
    return cabinet;
}

/// A child of the piece that it flies.
void BuildFlight(SceneObject& root) {
    // The flight moves its parent and is carried along with it, so it must be created under a
    // piece.
    SceneObject& piece = *root.Parent();
    auto& animator = root.Add<Animator>();
    // The start is the piece's position when the flight is built, whereas the destination is read
    // again at each step, so the switches may be set afterwards.
    const auto fly = [&animator, from = piece.Position()](SceneObject& object, float now) {
        const float share = now / FLIGHT_TIME;
        // A parabola that is 0 at both ends: a quarter of the way it adds 0.975, half way the full
        // 1.3.
        const Vec2 arc{0, FLIGHT_HEIGHT * 4 * share * (1 - share)};
        object.SetPosition(Lerp(from, Destination(animator), share) + arc);
    };
    const Action land = [&piece] { piece.Get<CaptureHandler>().OnCaptureEnded(); };
    animator.State("Waiting")
        .State("Flying", AnimationClip(FLIGHT_TIME).Drive(piece, fly).AtEnd(land))
        .When("Waiting", "isCaptured", true, "Flying");
}

void BuildContusion(SceneObject& root) {
    root.Picture("board/mark/impact").Add<Animator>(AnimationClip(0.3F).Fade(root, {{0, 1}, {0.3F, 0, Ease::In}}));
}

CalculatorItem& DressValue(SceneObject& plate, Sprite picture, float letterSize) {
    auto& item = plate.Picture(picture).Add<CalculatorItem>();
    item.label = AddLabel(plate, "Value", {}, {.size = letterSize, .box = {picture.Size().x - 0.2F, 0}});
    return item;
}

// Stays fully visible for 0.9 seconds, then fades over the last half second.
void BuildRisingValue(SceneObject& root) {
    DressValue(root.InLayer(Layer::Effects, 1), "board/mark/value", 0.42F);
    root.Add<Animator>(AnimationClip(1.4F).Fade(root, {{0, 1}, {0.9F, 1}, {1.4F, 0}}));
}

}  // namespace

void AddCaptureCases(SceneObject& scene) {
    AddCase(scene, false);
    AddCase(scene, true);
}

// Does nothing if no such cabinet exists yet, so AddCaptureCases has to come first.
void GiveWayToOpenCase(SceneObject& object, bool right) {
    if (SceneObject* cabinet = World::Instance().FindNamed(right ? RIGHT_CASE : LEFT_CASE, Search::All)) {
        cabinet->Get<Clearance>().Add(object);
    }
}

void AddBalanceStrip(SceneObject& scene) {
    // The places of the equals sign and the total are read from this picture once, so any other
    // rail has to carry them at the same spots.
    const Sprite frame = "board/balance/wooden";  // until the board's frame gives it its own
    SceneObject& root = scene.Child("BalanceStrip").At({0, -4.72F}).InLayer(Layer::Default, 20);
    auto& strip = root.Add<PieceCalculatorScript>();
    strip.frame = root.Child("Rail").Picture(frame);
    strip.terms = root.Child("Terms");
    strip.itemTemplate = [](SceneObject& term) { DressValue(term, "board/balance/term", 0.32F); };
    strip.equals = root.Child("Equals").At(frame.Anchor("equals")).Picture("board/balance/equals");
    strip.total = DressValue(root.Child("Total").At(frame.Anchor("total")), "board/balance/total", 0.36F);
}

void DescribeCaptures(Resources& resources) {
    resources.AddTemplate(CapturePieceController::VALUE_TEMPLATE, BuildRisingValue);
    resources.AddTemplate(CapturePieceController::CONTUSION_TEMPLATE, BuildContusion);
    resources.AddTemplate(CapturePieceController::FLIGHT_TEMPLATE, BuildFlight);
}

}  // namespace quillaby

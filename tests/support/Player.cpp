/*
 * Runs the game frame by frame on a headless host and turns a user's actions into input events. A
 * launch ends the old run, creates a new one on the same device, and opens a scene; after that,
 * time passes only through `Step`, on which the waits and the sending of input rest. Queries and
 * actions go through `CurrentRun`, which makes this player's run the one behind the singletons.
 * Objects are looked up by path and tapped at a point that can be reached, and what cannot be done
 * ends in `PlayerStuck`.
 */
#include "support/Player.h"

#include <algorithm>

#include "hosts/common/Reachable.h"
#include "hosts/desktop/painting/Painter.h"
#include "hosts/desktop/services/OpenSslCrypto.h"
#include "menus/frame/MenuScript.h"
#include "narrator/HelperScript.h"
#include "runtime/base/Text.h"
#include "runtime/input/Collider.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Clock.h"
#include "runtime/scene/Resources.h"
#include "scenes/Launch.h"

namespace quillaby {
namespace {

constexpr const char* OCCASIONAL_SCENE = "TestScene";

/// The real files, fonts and ciphers, which all players share because they are slow to set up.
struct RealParts {
    // Must stay before `typography`, which is built from it: members are initialised in the order
    // of their declaration.
    FileAssets files;
    PangoTypography typography{files};
    OpenSslCrypto crypto;

    static RealParts& Shared() {
        // Built on first use and kept until the program ends, so it outlives players that are
        // local to a test.
        static RealParts parts;
        return parts;
    }
};

class Vanishing : public Component {
public:
    void OnStart() override { Object().Destroy(); }
};

// Replaces the narrators' template with one that builds the same overlay plus a component that
// destroys it at its start. The game still creates the overlay and runs its usual course around
// it.
void KeepNarratorsAway() {
    Resources& resources = Resources::Instance();
    const Template overlay = resources.GetTemplate(HelperScript::TEMPLATE);
    // The old template is captured by value, because its name leads to this wrapper from now on.
    resources.AddTemplate(HelperScript::TEMPLATE, [overlay](SceneObject& root) {
        root.Add<Vanishing>();
        overlay(root);
    });
}

}  // namespace

Player::Player() : host(RealParts::Shared().files, RealParts::Shared().typography, RealParts::Shared().crypto) {}

Player::~Player() = default;

void Player::Launch(std::string_view scene) {
    NewRun();
    Open(scene);
}

void Player::LaunchWith(Template scene) {
    NewRun();
    Resources::Instance().AddScene(OCCASIONAL_SCENE, std::move(scene));
    Open(OCCASIONAL_SCENE);
}

void Player::LaunchBare(Template scene) {
    NewRun();
    Resources::Instance().AddScene(OCCASIONAL_SCENE, std::move(scene));
    World::Instance().LoadScene(OCCASIONAL_SCENE);
    Step();
}

void Player::NewRun() {
    // The old run goes before its successor is built on the same host. It is not asked to quit, so
    // whatever it had not saved is lost.
    Kill();
    host.preferences.Reopen();
    run_ = std::make_unique<Run>(host.Parts(), seed);
}

void Player::Open(std::string_view scene) {
    // The order matters: the narrators' template must have been described before it can be
    // wrapped, and `prepare` comes after both so that its own replacements last. Only then does
    // the game start.
    DescribeGame();
    if (!meetsNarrators) KeepNarratorsAway();
    if (prepare) prepare();
    StartGame(scene);
    Step();
}

void Player::Quit() {
    // Throws if no game is running, unlike `Kill`, which then does nothing.
    CurrentRun().Quit();
    Kill();
}

Run& Player::CurrentRun() {
    if (!run_) throw PlayerStuck("The game has not been launched");
    run_->MakeCurrent();
    return *run_;
}

void Player::Step(int frames) {
    // The run is fetched even for zero frames, so a game that was never launched is noticed here
    // too.
    for (Run& run = CurrentRun(); frames > 0; --frames) {
        // The device's clock moves before the frame, so `eachFrame` and the game see the same new
        // time.
        host.device.unixSeconds += Clock::STEP;
        if (eachFrame) eachFrame();
        run.Step();
    }
}

void Player::Wait(Duration duration) {
    Step(static_cast<int>(Clock::FramesFor(duration.count())));
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& happened, Duration patience) {
    // `happened` may read singletons, so this player's run must be current before its first call.
    CurrentRun();
    // The condition is checked before time passes, so one that already holds costs no frame. A
    // patience of N frames allows N steps and N + 1 checks.
    for (auto frames = Clock::FramesFor(patience.count()); !happened(); --frames) {
        if (frames == 0) throw PlayerStuck(fmt::format("Waited in vain for {} in \"{}\"", what, SceneName()));
        Step();
    }
}

void Player::WaitForScene(std::string_view scene, Duration patience) {
    WaitUntil(
        scene, [&] { return SceneName() == scene; }, patience);
}

void Player::Arrive(std::string_view scene) {
    WaitForScene(scene);
    Wait(1s);
}

void Player::TapWhenFree(std::string_view path) {
    WaitUntil(path, [&] { return CanTap(path); });
    Tap(path);
}

SceneObject* Player::Find(std::string_view path) {
    CurrentRun();
    return Reachable::Find(path);
}

SceneObject& Player::Object(std::string_view path) {
    SceneObject* object = Find(path);
    if (!object) throw PlayerStuck(fmt::format("There is no \"{}\" in \"{}\"", path, SceneName()));
    return *object;
}

bool Player::CanTap(std::string_view path) {
    SceneObject* object = Find(path);
    return object && ReachablePoint(*object);
}

std::optional<Vec2> Player::ReachablePoint(SceneObject& object) {
    CurrentRun();
    return Reachable::PointOf(object);
}

Vec2 Player::Reach(SceneObject& object) {
    if (const auto point = ReachablePoint(object)) return *point;
    // Names what lies in front at the object's position, so that the message tells a covered
    // object from one with nothing there.
    const SceneObject* cover = Collider::FrontMostAt(object.Position());
    throw PlayerStuck(fmt::format("Cannot reach {} in \"{}\"; in its place is {}", Reachable::PathOf(object),
                                  SceneName(), cover ? Reachable::PathOf(*cover) : "nothing"));
}

void Player::TapAt(Vec2 point) {
    Press(point);
    Release(point);
}

void Player::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Moves in stages, as a hand does, and reaches the target before the release: from x = 0 to x
    // = 10 the pointer passes 1, 5 and 10.
    for (const float share : {0.1F, 0.5F, 1.0F}) MoveTo(Lerp(from, to, share));
    Release(to);
}

void Player::WaitForNarrators() {
    WaitUntil("the narrators' first line", [this] { return Find("Papyrus/TextBox/Line") != nullptr; });
}

void Player::HearNarrators() {
    WaitForNarrators();
    // Runs once a frame: it taps whenever the papyrus can be reached, and ends as soon as the
    // overlay is gone. The tap itself steps the game, so the overlay is looked up afresh
    // afterwards.
    const auto tappedThrough = [this] {
        if (CanTap("Helper/Papyrus")) Tap("Helper/Papyrus");
        return !Find("Helper");
    };
    WaitUntil("the narrators' last line", tappedThrough);
}

void Player::DismissNarrators() {
    WaitForNarrators();
    Tap("Papyrus/Skip");
    WaitUntil("the narrators to leave", [this] { return !Find("Helper"); });
}

void Player::Hit(Key key) {
    Hold(key);
    LetGo(key);
}

void Player::Point(PointerEvent::Kind kind, Vec2 point) {
    CurrentRun();
    // Callers think in points of the world, while events carry pixels, so the camera's present
    // view decides where the press lands.
    Send(PointerEvent{kind, Camera::Instance().WorldToPixels()(point), usesFinger ? 0 : PointerEvent::MOUSE});
}

void Player::Send(InputEvent event) {
    // Steps until the input is used up, so when a press or key returns, the game has already dealt
    // with it. `Post` alone leaves it in the queue.
    Post(std::move(event));
    while (!Input::Instance().IsIdle()) Step();
}

std::string Player::SceneName() {
    CurrentRun();
    return World::Instance().SceneName();
}

bool Player::IsMenuOpen() {
    CurrentRun();
    const auto* menu = World::Instance().Find<MenuScript>();
    return menu && menu->IsOpen();
}

std::vector<std::string> Player::Texts() {
    std::vector<std::string> texts;
    for (const Draw& draw : CurrentRun().Draw()) {
        if (const auto* line = std::get_if<TextDraw>(&draw)) texts.push_back(line->text);
    }
    return texts;
}

std::vector<std::string> Player::Pictures() {
    std::vector<std::string> paths;
    for (const Draw& draw : CurrentRun().Draw()) {
        if (const auto* picture = std::get_if<SpriteDraw>(&draw)) paths.push_back(picture->sprite->path);
    }
    return paths;
}

bool Player::Reads(std::string_view text) {
    // Joining with spaces finds a sentence that is drawn as several lines, as long as they are
    // drawn in reading order.
    return Text::Join(Texts(), " ").find(text) != std::string::npos;
}

std::string Player::GateAnswer() {
    const auto texts = Texts();
    // Tries the 25 questions with factors from 5 to 9 against the lines on the screen. For "6 x 7
    // = ?" it returns "42".
    for (int a = 5; a <= 9; ++a) {
        for (int b = 5; b <= 9; ++b) {
            const std::string question = fmt::format("{} x {} = ?", a, b);
            if (std::find(texts.begin(), texts.end(), question) != texts.end()) return std::to_string(a * b);
        }
    }
    throw PlayerStuck("The gate asks no question");
}

bool Player::Sees(std::string_view picture) {
    const auto paths = Pictures();
    return std::find(paths.begin(), paths.end(), picture) != paths.end();
}

void Player::Screenshot(const std::filesystem::path& file) {
    Painter painter(RealParts::Shared().files, RealParts::Shared().typography);
    painter.PaintStill(CurrentRun().Draw(), host.window.size).WritePng(file);
}

std::vector<std::string> Player::TakeErrors() {
    std::vector<std::string> errors;
    // `linesRead_` moves past lines of every level and is not reset by a launch, just as the
    // device's log lasts. An error is therefore returned once, and a second call gives only newer
    // ones.
    for (const auto& log = host.device.log; linesRead_ < log.size(); ++linesRead_) {
        if (log[linesRead_].level == LogLevel::Error) errors.push_back(log[linesRead_].text);
    }
    return errors;
}

}  // namespace quillaby

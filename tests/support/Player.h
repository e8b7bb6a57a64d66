#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/HeadlessHost.h"
#include "runtime/Run.h"
#include "runtime/scene/World.h"

namespace quillaby {

using namespace std::chrono_literals;

/// The game did not let the player do what was asked, or did not get where it was expected.
class PlayerStuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game on the headless host, as a user does: it taps only what a finger could reach.
///
/// With several players, `X::Instance()` belongs to the one that acted last.
class Player {
public:
    using Duration = std::chrono::duration<float>;

    /// The device that the game runs on. It lasts from launch to launch.
    HeadlessHost host;

    std::uint32_t seed = 1;

    /// Touches the screen in place of using the mouse.
    bool usesFinger = false;

    /// While this is off, the narrators leave before they have appeared, as if every script had been heard.
    bool meetsNarrators = false;

    /// Runs at every launch before the start-up loader: the place to hand over to the first scene, or to replace a
    /// template.
    Action prepare;

    /// Runs before every frame: the place to poll a real network, or to watch an invariant.
    Action eachFrame;

    Player();
    virtual ~Player();

    /// Starts the game at a scene, after the start-up loader.
    void Launch(std::string_view scene);

    /// Starts it at a scene made for the occasion.
    void LaunchWith(Template scene);

    /// Starts only the runtime, with none of the game's services.
    void LaunchBare(Template scene);

    void Quit();

    /// Ends the game without letting it save.
    void Kill() { run_.reset(); }

    void Relaunch(std::string_view scene) {
        Quit();
        Launch(scene);
    }

    void Step(int frames = 1);
    void Wait(Duration duration);

    /// Throws `PlayerStuck`, naming what it waited for, when the patience runs out.
    void WaitUntil(std::string_view what, const std::function<bool()>& happened, Duration patience = 30s);
    void WaitForScene(std::string_view scene, Duration patience = 30s);
    /// Waits for the scene, then a second more for its pictures to settle.
    void Arrive(std::string_view scene);

    // An object is meant by its name, or by the end of its path, such as "Login/Submit". Among several, one that can
    // be reached comes first.

    SceneObject* Find(std::string_view path);
    SceneObject& Object(std::string_view path);
    bool CanTap(std::string_view path);

    /// A point of the view at which a press goes to the object or one of its descendants.
    std::optional<Vec2> ReachablePoint(SceneObject& object);

    /// Throws `PlayerStuck` when the object is missing, off the screen or covered.
    void Tap(std::string_view path) { Tap(Object(path)); }
    /// Taps once nothing covers the object any more, as a menu sliding away or a glide may for a while.
    void TapWhenFree(std::string_view path);
    void Tap(SceneObject& object) { TapAt(Reach(object)); }
    void Hover(SceneObject& object) { MoveTo(Reach(object)); }
    void Drag(SceneObject& object, Vec2 to) { Drag(Reach(object), to); }

    // The pointer, at points of the world.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void MoveTo(Vec2 point) { Point(PointerEvent::Kind::Move, point); }
    void Press(Vec2 point) { Point(PointerEvent::Kind::Press, point); }
    void Release(Vec2 point) { Point(PointerEvent::Kind::Release, point); }

    void WaitForNarrators();

    /// These two wait for them as well, and return when they have left. The first taps through all their lines.
    void HearNarrators();
    void DismissNarrators();

    void Type(std::string_view text) { Send(TextEvent{std::string(text)}); }
    void Hold(Key key) { Send(KeyEvent{key, true}); }
    void LetGo(Key key) { Send(KeyEvent{key, false}); }
    void Hit(Key key);

    /// Queues an event without letting time pass.
    void Post(InputEvent event) { CurrentRun().Post(std::move(event)); }

    std::string SceneName();
    /// Whether the scene's menu, such as a lesson's grid or the upgrades, is open.
    bool IsMenuOpen();

    /// The first `T` in the scene that is active. Throws `PlayerStuck` when there is none.
    template <class T>
    T& The() {
        CurrentRun();
        T* found = World::Instance().Find<T>();
        if (!found) throw PlayerStuck(fmt::format("There is no {} in \"{}\"", typeid(T).name(), SceneName()));
        return *found;
    }

    /// Every line of text and the path of every picture within the view, back to front, covered or not.
    std::vector<std::string> Texts();
    std::vector<std::string> Pictures();

    /// Whether the lines on the screen, read one after the other, contain a text.
    bool Reads(std::string_view text);
    bool Sees(std::string_view picture);
    /// The answer to the parental gate's question on the screen, worked out as a grown-up would. Throws `PlayerStuck`
    /// when it asks none.
    std::string GateAnswer();
    bool Heard(std::string_view clipPathPart) const { return host.media.Last(clipPathPart) != nullptr; }

    /// Writes what is on the screen as a PNG file of the window's size.
    void Screenshot(const std::filesystem::path& file);

    /// The errors that the game has logged since this was last asked.
    std::vector<std::string> TakeErrors();

    /// Makes this player's run the current one. Throws when the game is not running.
    Run& CurrentRun();

private:
    void NewRun();
    void Open(std::string_view scene);
    void Send(InputEvent event);
    void Point(PointerEvent::Kind kind, Vec2 point);
    Vec2 Reach(SceneObject& object);

    std::unique_ptr<Run> run_;
    std::size_t linesRead_ = 0;
};

}  // namespace quillaby

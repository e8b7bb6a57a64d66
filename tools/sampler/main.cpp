// One screen that uses everything the desktop host offers and prints what happens to it: for trying the host on a new
// machine, and for the tests in tests/window/.

#include <cstdio>

#include "hosts/desktop/program/DesktopHost.h"
#include "runtime/animation/Animator.h"
#include "runtime/controls/InputField.h"
#include "runtime/media/AudioSource.h"
#include "runtime/media/VideoPlayer.h"
#include "runtime/render/Label.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/Resources.h"
#include "runtime/scene/World.h"

namespace quillaby {
namespace {

// Flushes after each line, because output to a pipe is buffered in blocks and a program that waits
// for a line would otherwise get it late.
void Report(std::string_view what) {
    fmt::print("{}\n", what);
    std::fflush(stdout);
}

/// Counts the taps on its object, from one launch to the next, and hops at each.
class TapCounter : public Component {
public:
    void OnStart() override {
        // The count is kept as text, one mark for each tap, and its length is the number reported.
        taps_ = Host::Current().preferences.Get("taps").value_or("");
        Report(fmt::format("started after {} taps", taps_.size()));
    }
    void OnEnter() override { Host::Current().window.SetCursor(Sprite("cursor/select").Info()); }
    void OnExit() override { Host::Current().window.SetCursor(nullptr); }
    void OnRelease() override { Start(Hop()); }
    // The marks reach the preferences only here, so the taps of a run that ends without this call
    // are not counted at the next launch.
    void OnQuit() override { Host::Current().preferences.Set("taps", taps_); }

private:
    // The mark, the sound and the step up come before the wait, and the report 0.3 seconds later,
    // once the object is down again. Both steps are relative, so they cancel out wherever the
    // object stands.
    Routine Hop() {
        taps_ += '|';
        Object().Get<AudioSource>().Play();
        Object().localPosition.y += 0.5F;
        co_await Seconds{0.3F};
        Object().localPosition.y -= 0.5F;
        Report("tapped");
    }

    std::string taps_;
};

/// Says when its field takes the keyboard.
class FocusReporter : public Component {
public:
    void OnRelease() override { Report("focused"); }
};

void AddScripts(SceneObject& root) {
    const std::vector<std::pair<std::string, TextDirection>> lines{
        {"Checkmate in 2 moves!", TextDirection::LeftToRight},
        {"מט ב־2 מסעים!", TextDirection::RightToLeft},
        {"كش مات في نقلتين!", TextDirection::RightToLeft},
        {"Мат в 2 хода, ещё!", TextDirection::LeftToRight},
        {"Їхній ґамбіт є хибним", TextDirection::LeftToRight}};
    const TextStyle style{.size = 0.55F, .outline = 0.1F, .outlineColor = Color::Hex(0x4A2A18)};
    // The lines go down from 4.3 in steps of 0.8, so the fifth stands at 1.1, above the king and
    // the field.
    Vec2 place{0, 4.3F};
    for (const auto& [text, direction] : lines) {
        root.Child("Line").At(place).Add<Label>(text, style, Color::White()).direction = direction;
        place.y -= 0.8F;
    }
}

void AddField(SceneObject& root) {
    SceneObject& object = root.Child("Field").At({0, -3}).Picture("ui/field/long").Tappable();
    auto& field = object.Add<InputField>();
    field.label = object.Child("Text").Add<Label>("", TextStyle{.align = Align::Left, .box = {5.2F, 0}});
    object.Add<FocusReporter>();
    // The handler holds the field by reference, so it must not outlive it.
    field.Submitted.Subscribe(field, [&field] { Report("submitted " + field.Value()); });
}

// Holds the part that both scenes share and adds no animator: the king moves only when it is
// tapped. Anything that moves by itself belongs in BuildSampler.
void BuildStill(SceneObject& root) {
    root.Child("Backdrop").Picture("city/landscape");
    root.Child("Temple").At({-5, -3}).Picture("city/temple2/gold");
    root.Child("Mirrored temple").At({5, -3}).Scaled({-1, 1}).Picture("city/temple2/gold");
    AddScripts(root);
    AddField(root);

    SceneObject& king = root.Child("King").At({0, -1}).Scaled(2).Picture("pieces/classic/wk").Tappable();
    king.Add<AudioSource>().clip = "Sounds/Effects/Check";
    king.Add<TapCounter>();
}

void BuildSampler(SceneObject& root) {
    BuildStill(root);
    for (int index = 0; index < 12; ++index) {
        // Even stars go left and odd ones right, each then shifted by -1, 0 or 1. Star 5 starts at
        // x = 5, moves by 5 % 3 - 1 = 1 to 6, and stands at a height of 1.75.
        SceneObject& star = root.Child("Star").At({index % 2 == 0 ? -5.0F : 5.0F, 0.35F * static_cast<float>(index)});
        star.localPosition.x += static_cast<float>(index % 3 - 1);
        // Each step takes 0x14 from red and 0x10 from green and leaves blue full, so star 11 gets
        // 0x234FFF. Red lasts up to index 12; from 13 on the subtraction would fall below zero.
        star.Picture("ui/star").Get<SpriteRenderer>().color = Color::Hex(0xFFFFFF - 0x141000 * index);
        // The clip ends as it began, at scale 0.3 and after a full turn, so the loop shows no
        // jump. The linear ease keeps the turning speed even across the seam.
        star.Add<Animator>(AnimationClip(2)
                               .Looping()
                               .Scale(star, {{0, 0.3F}, {1, 1.5F}, {2, 0.3F}})
                               .Rotate(star, {{0, 0}, {2, 360, Ease::Linear}}));
    }
}

void BuildFilm(SceneObject& root) {
    auto& player = root.Child("Film").Add<VideoPlayer>();
    // Both handlers are subscribed before Load is called, so that neither event can be missed,
    // however soon it comes.
    player.Loaded.Subscribe(player, [&player](bool loaded) {
        Report(loaded ? fmt::format("loaded with {} tracks", player.AudioTrackCount()) : "failed");
        // Picks the last track, as tracks are numbered from 0: of three, number 2. It is set
        // before Play, so the film starts with it.
        player.audioTrack = player.AudioTrackCount() - 1;
        player.Play();
    });
    player.Ended.Subscribe(player, [&player] {
        Report("ended");
        player.Object().Destroy();
    });
    player.Load("Video/Intro");
}

void LaunchSampler(std::string_view scene) {
    // The scenes must be registered before LoadScene asks for one of them by name.
    Resources::Instance().AddScene("Sampler", BuildSampler);
    Resources::Instance().AddScene("Still", BuildStill);
    Resources::Instance().AddScene("Film", BuildFilm);
    World::Instance().LoadScene(scene);
}

}  // namespace
}  // namespace quillaby

int main(int count, char** arguments) {
    return quillaby::DesktopHost::Main(count, arguments, "Sampler", quillaby::LaunchSampler);
}

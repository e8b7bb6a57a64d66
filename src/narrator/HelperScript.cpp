/*
 * Runs the narrators' overlay through three phases: appearing, telling and disappearing. The
 * slides are chained by callbacks, and the first line is told only after the papyrus is in place
 * and the recordings have had time to arrive. From then on the end of a line, spoken or read,
 * leads to `PlayAll`, which tells the next one, waits for a tap or closes. The phase keeps late
 * taps and callbacks from acting at the wrong time.
 */
#include "narrator/HelperScript.h"

#include <algorithm>

#include "app/Game.h"
#include "app/ScreenResolutionMonitor.h"
#include "core/EventManager.h"
#include "runtime/base/Text.h"
#include "runtime/render/Label.h"
#include "runtime/scene/Clock.h"
#include "services/packs/AssetPackManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {
namespace {

// On a 4:3 screen the king moves 0.8 to the right and the queen 0.8 to the left.
float XOffset(AspectRatio aspect) {
    switch (aspect) {
        case AspectRatio::_1x1:
        case AspectRatio::_4x3: return 0.8F;
        case AspectRatio::_3x2: return 0.5F;
        default: return 0;
    }
}

std::string LanguageLabel() {
    return AssetPackManager::Normalize(Game::Instance().GetGameData().Language);
}

}  // namespace

void HelperScript::SetScript(HelperManagerItem& item) {
    folder_ = item.Folder;
    // Only a view of the keys is kept, which is why the script has to outlive the overlay.
    keys_ = {item.Keys.data(), item.Keys.size()};
}

void HelperScript::OnStart() {
    // The labels are kept because `OnDestroy` must release the same set that is loaded here.
    labels_ = {Text::Lower(folder_), "narration", LanguageLabel()};
    AssetPackManager::Instance().LoadResources(labels_);

    king->StoppedTalking.Subscribe(*this, &HelperScript::OnStoppedTalking);
    queen->StoppedTalking.Subscribe(*this, &HelperScript::OnStoppedTalking);

    // Taken before anything moves the couple. Adjustments start from these places, so repeated
    // changes of resolution do not add up.
    originalKingPos_ = king->Object().Position();
    originalQueenPos_ = queen->Object().Position();
    AdjustByScreenSize();
    ScreenResolutionMonitor::Instance().ResolutionChanged.Subscribe(*this, &HelperScript::AdjustByScreenSize);

    Appear([this] { Start(Begin()); });
}

void HelperScript::OnDestroy() {
    // Without labels the overlay never started, so there is nothing to give back.
    if (!labels_.empty()) AssetPackManager::Instance().ReleaseObjects(labels_);
    HelpClosed.Raise();
}

// The previous overlay gave its recordings back, so even those that were played before may have to arrive again.
Routine HelperScript::Begin() {
    const AssetLabels narration{"narration", LanguageLabel()};
    // The wait is limited, so the script is told even if a download does not finish.
    auto patience = Clock::FramesFor(DOWNLOAD_PATIENCE);
    while (patience-- > 0 && AssetPackManager::Instance().IsLoading(narration)) co_await NextFrame{};
    // The overlay may have been closed during the wait. Going on would set the phase back to
    // telling while it slides out.
    if (phase_ != Phase::Appearing) co_return;

    // Built only after the wait, when the recordings have had their chance to arrive.
    clips_ = BuildClips(folder_, keys_);
    phase_ = Phase::Telling;
    PlayAll(true);
}

void HelperScript::PlayAll(bool force) {
    // While the overlay appears there are no clips yet, so without this check a tap would pass for
    // the end of the script and close it.
    if (phase_ != Phase::Telling) return;
    // Ends the reading time of a line that was cut short, which would otherwise skip ahead later.
    showNext_.Stop();
    if (nextClipIndx_ == clips_.size()) return Close();

    const NarrationClip& clip = clips_[nextClipIndx_];
    const bool waits = !force && !clip.PlayAutomatically;
    tapPrompt->SetActive(waits);
    if (waits) return;
    // Advanced before playing, so the index names the line to tell next.
    ++nextClipIndx_;
    Play(clip);
}

void HelperScript::PlayNext() {
    StopTalking();
    PlayAll(true);
}

void HelperScript::Play(const NarrationClip& clip) {
    ShowText(clip.Value);
    if (clip.Narrator == Narrator::None) return ShowTextOnly();
    (clip.Narrator == Narrator::Female ? queen : king)->Speak(clip.clip);
}

void HelperScript::ShowText(const std::string& key) {
    multiline->SetText(key);
    const auto lines = multiline->Object().FindAllInChildren<Label>();
    // Three lines of height 0.5 make 1.5, so the text is raised by 0.75. The first line's height
    // stands for all, and there must be at least one.
    const float height = lines.front()->LocalBounds().Height() * static_cast<float>(lines.size());
    multiline->Object().At({0, height / 2});
}

void HelperScript::ShowTextOnly() {
    king->Smile();
    queen->Smile();
    showNext_ = After(CalculateReadTime(multiline->getActualText()), [this] { OnStoppedTalking(); });
}

float HelperScript::CalculateReadTime(std::string_view text) {
    // Words are counted by their spaces: "You may castle now" has three, so four words stay for
    // two seconds. An empty text counts as one word and stays for half a second.
    return static_cast<float>(std::count(text.begin(), text.end(), ' ') + 1) / WORDS_PER_SECOND;
}

void HelperScript::StopTalking() {
    king->DontSpeak();
    queen->DontSpeak();
}

void HelperScript::Close() {
    // Only the first call gets through, so a second tap during the slide does not start another
    // one.
    if (std::exchange(phase_, Phase::Disappearing) == Phase::Disappearing) return;
    Disappear([this] { Object().Destroy(); });
}

Routine HelperScript::CloseAfterPause(float seconds) {
    co_await Seconds{seconds};
    Close();
}

void HelperScript::Appear(Action callback) {
    papyrus->SetActive(false);
    ShowCharacters([this, callback = std::move(callback)] {
        papyrus->SetActive(true);
        SlideIn(*papyrus, PAPYRUS_SLIDE_OFFSET, PAPYRUS_SLIDE_TIME, callback);
    });
}

void HelperScript::ShowCharacters(Action callback) {
    SoundManager::Play(Sound::CharacterMove);
    const bool withKing = Display != Narration::Display::Queen;
    const bool withQueen = Display != Narration::Display::King;
    king->Object().SetActive(withKing);
    queen->Object().SetActive(withQueen);
    king->Smile();
    queen->Smile();
    if (withKing) {
        // When both come on, only the queen's slide carries the callback, so that it runs once.
        SlideIn(king->Object(), -CHARACTER_SLIDE_OFFSET, CHARACTER_SLIDE_TIME, withQueen ? Action() : callback);
    }
    if (withQueen) SlideIn(queen->Object(), CHARACTER_SLIDE_OFFSET, CHARACTER_SLIDE_TIME, callback);
}

void HelperScript::Disappear(Action callback) {
    StopTalking();
    SlideOut(*papyrus, PAPYRUS_SLIDE_OFFSET, PAPYRUS_SLIDE_TIME, [this, callback = std::move(callback)] {
        // Both slides share this count, and the callback waits for the later one. If only the king
        // is on stage, the hidden queen counts down to 1 at once and his arrival outside makes it
        // 0.
        const Action count = [callback, onStage = std::make_shared<int>(2)] {
            if (--*onStage == 0) callback();
        };
        SlideOut(king->Object(), -CHARACTER_SLIDE_OFFSET, CHARACTER_SLIDE_TIME, count);
        SlideOut(queen->Object(), CHARACTER_SLIDE_OFFSET, CHARACTER_SLIDE_TIME, count);
        EventManager::Instance().PublishOnce(EventManager::HELPER_CLOSED, this);
    });
}

void HelperScript::SlideIn(SceneObject& object, Vec2 offset, float time, Action callback) {
    const Vec2 place = object.Position();
    // The object is put aside first and then moves back to where it stood.
    object.SetPosition(place + offset);
    GeneralMovementScript::Of(object).MoveTo(place, time, std::move(callback));
}

void HelperScript::SlideOut(SceneObject& object, Vec2 offset, float time, Action callback) {
    // A hidden object has no way to go, but its callback must still run or the closing would
    // stall.
    if (!object.IsActiveInScene()) return callback();
    GeneralMovementScript::Of(object).MoveTo(object.Position() + offset, time, std::move(callback));
}

void HelperScript::AdjustByScreenSize() {
    // Setting positions now would disturb the slide out.
    if (phase_ == Phase::Disappearing) return;
    const Vec2 inward{XOffset(ScreenResolutionMonitor::GetAspectRatio()), 0};
    king->Object().SetPosition(originalKingPos_ + inward);
    queen->Object().SetPosition(originalQueenPos_ - inward);
}

}  // namespace quillaby

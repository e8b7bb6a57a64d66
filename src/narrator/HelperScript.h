#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "narrator/HelperManagerItem.h"
#include "narrator/NarrationClip.h"
#include "narrator/characters/CharacterScript.h"
#include "services/packs/AssetPackLoader.h"
#include "ui/text/MultilineTextScript.h"

namespace quillaby {

namespace Narration {

/// Which of the couple comes on.
enum class Display { Both, King, Queen };

}  // namespace Narration

/// The overlay on which the king and the queen slide in, tell a script line by line, and slide out again.
class HelperScript : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/HelperComponent/Helper";

    /// The overlay is gone, because it was closed or with its scene.
    Event<> HelpClosed;

    Ref<CharacterScript> king;
    Ref<CharacterScript> queen;
    Ref<SceneObject> papyrus;

    /// Its box has no height: the lines hang from it, and are then centred on its parent.
    Ref<MultilineTextScript> multiline;

    /// Shown while the next line waits for a tap.
    Ref<SceneObject> tapPrompt;

    Narration::Display Display = Narration::Display::Both;

    /// Before the overlay starts. The script must outlive it.
    void SetScript(HelperManagerItem& item);

    /// Goes on with the next line if that is an automatic one, or when forced. After the last line it closes.
    void PlayAll(bool force = false);

    /// Cuts the current line short and goes on.
    void PlayNext();

    void Close();
    Routine CloseAfterPause(float seconds);

    /// How long a line without a recording stays, in seconds.
    static float CalculateReadTime(std::string_view text);

    void OnStart() override;
    void OnDestroy() override;

private:
    enum class Phase { Appearing, Telling, Disappearing };

    static constexpr float WORDS_PER_SECOND = 2;
    static constexpr float CHARACTER_SLIDE_TIME = 0.2F;
    static constexpr float PAPYRUS_SLIDE_TIME = 0.2F;
    static constexpr Vec2 CHARACTER_SLIDE_OFFSET{5, 0};
    static constexpr Vec2 PAPYRUS_SLIDE_OFFSET{0, -3.5F};

    /// How many seconds the first line waits for recordings that are on their way.
    static constexpr float DOWNLOAD_PATIENCE = 3;

    void Appear(Action callback);
    void ShowCharacters(Action callback);
    void Disappear(Action callback);
    static void SlideIn(SceneObject& object, Vec2 offset, float time, Action callback);
    static void SlideOut(SceneObject& object, Vec2 offset, float time, Action callback);

    Routine Begin();
    void Play(const NarrationClip& clip);
    void ShowText(const std::string& key);
    void ShowTextOnly();
    void StopTalking();
    void OnStoppedTalking() { PlayAll(); }

    /// Draws the couple towards the middle of a narrow screen.
    void AdjustByScreenSize();

    std::string folder_;
    std::span<Narration::Key> keys_;
    std::vector<NarrationClip> clips_;
    std::size_t nextClipIndx_ = 0;
    Phase phase_ = Phase::Appearing;
    RoutineHandle showNext_;
    AssetLabels labels_;
    Vec2 originalKingPos_;
    Vec2 originalQueenPos_;
};

}  // namespace quillaby

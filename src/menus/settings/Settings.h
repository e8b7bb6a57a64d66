#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/SliderScript.h"

namespace quillaby {

/// The settings panel. Every choice takes effect at once, and all are saved when the panel goes.
class Settings : public Component {
public:
    /// In seconds.
    Ref<SliderScript> replySpeedSlider;

    Ref<SliderScript> soundSlider;
    Ref<SliderScript> musicSlider;
    Ref<SliderScript> ambientSlider;

    static void ChangeBackground(const std::string& name);
    static void ChangeBoardFrame(const std::string& name);
    static void ChangePieces(const std::string& name);
    static void ChangeSquares(const std::string& name);
    static void ChangeLanguage(std::string_view lang);

    /// Plays a track over and over.
    static void ChangeMusic(int index);

    /// To "4:3" or "16:9", on the whole screen.
    static void ChangeResolution(std::string_view value);

    /// Goes back to what was last saved.
    static void LoadGameData();

    /// Goes back to the defaults.
    static void ClearSettings();
    void SaveGameData() const;

    void OnStart() override;
    void OnDestroy() override { SaveGameData(); }

private:
    static void Replace(const Action& replaceRecord);
    void ShowValues() const;
    void SetVolumeSettings();
};

}  // namespace quillaby

/*
 * Starts a film once two independent things have happened: the clip has loaded and Play has been
 * called. Each side sets its own flag and then checks the other's, so whichever comes second
 * begins the playback. The end of the film, or a disabled script, leads to Skip.
 */
#include "ui/video/VideoPlayerScript.h"

#include "app/Localized.h"
#include "services/outreach/LogManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/BackGroundMusicPlayer.h"
#include "ui/sound/VolumeManager.h"

namespace quillaby {

void VideoPlayerScript::OnStart() {
    // Comes before the early return, so that the Continue in OnDestroy has its Pause even when the
    // film is skipped.
    BackGroundMusicPlayer::Instance().Pause();
    if (!isEnabled) return Skip();

    VideoPlayer& player = GetVideoPlayer();
    // Both handlers are in place before Load, so a result that comes at once is not missed.
    player.Loaded.Subscribe(*this, &VideoPlayerScript::OnDownloadComplete);
    player.Ended.Subscribe(*this, Skip);
    player.Load(clipReference);
}

void VideoPlayerScript::OnDestroy() {
    BackGroundMusicPlayer::Instance().Continue();
}

void VideoPlayerScript::OnDownloadComplete(bool succeeded) {
    if (!succeeded) return EDebug::LogMobile("Failed to load clip");
    isVideoReady_ = true;
    if (isPlay_) Play();
}

// The track is chosen only now, because the film has usually been loaded before the child picks a language.
void VideoPlayerScript::Play() {
    isPlay_ = true;
    if (!isVideoReady_) return PopupManager::Instance().ShowLoading();

    PopupManager::Instance().HideLoading();
    if (surround) surround->SetActive(true);
    VideoPlayer& player = GetVideoPlayer();
    EnableCorrectTrack(player);
    player.volume = VolumeManager::Instace().GetCalculatedVolumeVoice();
    player.Play();
}

void VideoPlayerScript::EnableCorrectTrack(VideoPlayer& player) {
    if (player.AudioTrackCount() < 2) return;
    const LanguageId language = Localized::Instance().getCurrentLanguage();
    const int track = language == LanguageId::Arabic   ? TRACK_ARABIC
                      : language == LanguageId::Hebrew ? TRACK_HEBREW
                                                       : TRACK_ENGLISH;
    // With two tracks, Hebrew gets track 1, but Arabic's 2 is out of range and leaves the choice
    // empty.
    player.audioTrack = track < player.AudioTrackCount() ? std::optional(track) : std::nullopt;
}

}  // namespace quillaby

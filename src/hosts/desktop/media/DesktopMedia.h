/*
 * Provides the desktop's clips and videos, which share one speaker for their sound.
 */
#pragma once

#include "hosts/desktop/media/Speaker.h"
#include "hosts/desktop/services/FileAssets.h"

namespace quillaby {

class DesktopMedia : public Media {
public:
    explicit DesktopMedia(const FileAssets& assets) : assets_(assets) {}

    std::unique_ptr<Voice> Play(std::string_view clip, float volume, bool loop) override;
    std::unique_ptr<Video> OpenVideo(std::string_view path) override;

private:
    // Held by reference, so the assets must outlive this object.
    const FileAssets& assets_;
    Speaker speaker_;
};

}  // namespace quillaby

#pragma once

namespace quillaby {

/// The connection to the display.
class SdlVideo {
public:
    /// Throws when there is no display.
    SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

}  // namespace quillaby

#pragma once

#include "hosts/common/LoggingOutreach.h"
#include "hosts/web/glue/WebAssets.h"
#include "hosts/web/glue/WebCrypto.h"
#include "hosts/web/glue/WebDevice.h"
#include "hosts/web/glue/WebMedia.h"
#include "hosts/web/glue/WebNetwork.h"
#include "hosts/web/glue/WebPainter.h"
#include "hosts/web/glue/WebPreferences.h"
#include "hosts/web/glue/WebTypography.h"
#include "hosts/web/glue/WebWindow.h"
#include "runtime/Run.h"

namespace quillaby {

/// The game in a browser, as the page's scripts see it. They own the loop, and call it for every frame and event.
class WebHost {
public:
    /// `page` has a member for each of the scripts' services.
    explicit WebHost(Script page);

    /// Returns what keeps the game from starting, or the empty text. No scene's name stands for the first scene.
    std::string Start(const std::string& scene);

    void Resize(float width, float height) { window_.Resize({width, height}); }
    void Advance(double seconds);

    /// False while the frame waits for a picture. The page parses a picture only once it is asked for, which takes a
    /// slow tablet a tenth of a second, so the frame reaches ahead for what is about to slide in.
    bool Paint() { return painter_.Paint(run_.Draw(Reach::Ahead), window_.Size()); }

    void Save() { run_.Quit(); }

    void PostPointer(PointerEvent::Kind kind, float x, float y, int finger) {
        run_.Post(PointerEvent{kind, {x, y}, finger});
    }
    void PostKey(Key key, bool down) { run_.Post(KeyEvent{key, down}); }
    void PostText(const std::string& text) { run_.Post(TextEvent{text}); }
    void PostInterrupt() { run_.Post(InterruptEvent{}); }

    /// For the browser tests: the scene's name, and the texts and pictures on the canvas.
    Script Describe() const;

    /// For the browser tests: the pixel at which a finger reaches an object, or null.
    Script Locate(const std::string& path) const;

private:
    std::uint32_t RandomSeed();

    WebAssets assets_;
    WebCrypto crypto_;
    WebDevice device_;
    WebMedia media_;
    WebNetwork network_;
    WebPreferences preferences_;
    WebTypography typography_;
    WebWindow window_;
    WebPainter painter_;
    LoggingAttribution attribution_;
    LoggingNotifications notifications_;
    Run run_{
        {assets_, attribution_, crypto_, device_, media_, network_, notifications_, preferences_, typography_, window_},
        RandomSeed()};
};

}  // namespace quillaby

#pragma once

#include "hosts/common/LoggingOutreach.h"
#include "hosts/desktop/media/DesktopMedia.h"
#include "hosts/desktop/painting/Painter.h"
#include "hosts/desktop/program/DesktopDevice.h"
#include "hosts/desktop/program/Pacer.h"
#include "hosts/desktop/services/CurlNetwork.h"
#include "hosts/desktop/services/OpenSslCrypto.h"
#include "hosts/desktop/services/SqlitePreferences.h"
#include "hosts/desktop/window/SdlWindow.h"
#include "runtime/Run.h"

namespace quillaby {

/// The game in a window.
class DesktopHost {
public:
    using Launcher = void (*)(std::string_view scene);

    /// Plays until the window is closed or a signal asks the process to end, and returns the exit status. Whatever
    /// keeps the game from starting is told in one line.
    static int Main(int count, const char* const* arguments, std::string_view usualScene, Launcher launch);

private:
    /// How long the requests that are sent at quit may take to leave.
    static constexpr std::chrono::milliseconds FAREWELL{1500};

    explicit DesktopHost(const Options& options);

    void Play(Launcher launch, std::string_view scene);
    void Loop(Run& run);
    /// Returns how the picture changed in the last steps, painted or not yet.
    Pacer::Change Show(Run& run, int steps);

    Pacer pacer_;
    OpenSslCrypto crypto_;
    DesktopDevice device_;
    FileAssets assets_;
    PangoTypography typography_{assets_};
    Painter painter_{assets_, typography_};
    SdlWindow window_;
    DesktopMedia media_{assets_};
    CurlNetwork network_;
    SqlitePreferences preferences_{DesktopDevice::DataFolder() / "preferences.sqlite3"};
    LoggingAttribution attribution_;
    LoggingNotifications notifications_;
    Host host_{assets_,  attribution_,   crypto_,      device_,     media_,
               network_, notifications_, preferences_, typography_, window_};
    bool shown_ = false;  ///< Whether a picture has been on the screen, which the debug log tells once.
};

}  // namespace quillaby

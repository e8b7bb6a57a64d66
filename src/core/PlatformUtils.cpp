/*
 * Answers questions about the platform from the current host's device information, which is read
 * again on each call, so the answers follow the host; only IsEditor also depends on the
 * deployment's settings.
 */
#include "core/PlatformUtils.h"

#include "core/settings/Deployment.h"
#include "runtime/host/Host.h"

namespace quillaby::PlatformUtils {
namespace {

bool Is(Platform platform) {
    return Host::Current().device.Info().platform == platform;
}

}  // namespace

bool IsAndroid() {
    return Is(Platform::Android);
}

bool IsIOS() {
    return Is(Platform::IPhone);
}

bool IsMobile() {
    return IsAndroid() || IsIOS();
}

bool IsWebGL() {
    return Is(Platform::Web);
}

bool IsEditor() {
    return Is(Platform::Desktop) && Deployment::Instance().productionHost == Deployment::NO_PRODUCTION_HOST;
}

bool IsDeveloper() {
    return Host::Current().device.Info().developer;
}

}  // namespace quillaby::PlatformUtils

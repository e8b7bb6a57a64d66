#pragma once

namespace quillaby::PlatformUtils {

bool IsAndroid();
bool IsIOS();
bool IsMobile();
bool IsWebGL();

/// The development build, which talks to the local backend: the desktop game, unless a production host is configured.
bool IsEditor();

/// Whether the controls and scenes that are not for children are shown.
bool IsDeveloper();

}  // namespace quillaby::PlatformUtils

#pragma once

#include <algorithm>
#include <string_view>

namespace quillaby {

/// Whether a browser may be given this: anything else could name a file, a script or an option of the opener.
inline bool IsWebAddress(std::string_view address) {
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::none_of(address.begin(), address.end(), [](unsigned char byte) { return byte < ' '; });
}

}  // namespace quillaby

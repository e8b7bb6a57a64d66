#include "services/backend/Url.h"

#include "runtime/base/Text.h"

namespace quillaby {

std::string Url::HostName(std::string_view address) {
    constexpr std::string_view AFTER_SCHEME = "://";
    constexpr auto NOWHERE = std::string_view::npos;
    if (const auto scheme = address.find(AFTER_SCHEME); scheme != NOWHERE) {
        address.remove_prefix(scheme + AFTER_SCHEME.size());
    }
    address = address.substr(0, address.find_first_of("/?#"));
    if (const auto user = address.rfind('@'); user != NOWHERE) address.remove_prefix(user + 1);
    // An IPv6 address has colons of its own, between brackets.
    return Text::Lower(address.substr(0, address.find(':', address.starts_with('[') ? address.find(']') : 0)));
}

std::string Url::PercentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char& byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += '%' + Text::Upper(Text::Hex({&byte, 1}));
        }
    }
    return encoded;
}

}  // namespace quillaby

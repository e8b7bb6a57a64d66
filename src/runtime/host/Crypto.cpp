/*
 * Turns 16 random bytes into a version 4 GUID by overwriting six of their bits.
 */
#include "runtime/host/Crypto.h"

#include "runtime/base/Text.h"

namespace quillaby {

std::string Crypto::NewGuid() {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    std::string guid = Text::Hex(bytes);
    // Places count the hyphens already inserted, so they must go in ascending order.
    for (const std::size_t hyphen : {8U, 13U, 18U, 23U}) guid.insert(hyphen, 1, '-');
    return guid;
}

}  // namespace quillaby

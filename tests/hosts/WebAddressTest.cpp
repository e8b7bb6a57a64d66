/*
 * Checks that http and https addresses are accepted, while files, options, line breaks and scripts
 * that merely contain an address are not.
 */
#include <gtest/gtest.h>

#include "hosts/common/WebAddress.h"

namespace quillaby {

TEST(WebAddress, IsNeitherAFileNorAScriptNorAnOption) {
    EXPECT_TRUE(IsWebAddress("https://example.org/שח?a=1&b=2"));
    EXPECT_TRUE(IsWebAddress("http://localhost:8080"));
    for (const char* other : {"", "file:///etc/passwd", "javascript:go('https://a')", "--manual", "https://a\nb"}) {
        EXPECT_FALSE(IsWebAddress(other)) << other;
    }
}

}  // namespace quillaby

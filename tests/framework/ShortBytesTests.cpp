#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "framework/save/ShortBytes.h"

namespace ShortBytesTestsLocal {

using Brask::ShortBytes;

std::string Bytes(std::size_t n) {
    std::string bytes(n, ' ');
    for (std::size_t at = 0; at < n; ++at) bytes[at] = static_cast<char>('a' + (at * 7) % 26);
    return bytes;
}

// Every size from none to past the inline ones: the copy writes exactly the
// bytes asked for, nothing before or after them.
TEST(ShortBytes, ACopyWritesExactlyItsBytes) {
    for (std::size_t n = 0; n <= 80; ++n) {
        const std::string from = Bytes(n);
        std::string room(n + 32, '#');
        ShortBytes::Copy(room.data() + 16, from.data(), n);
        EXPECT_EQ(room.substr(0, 16), std::string(16, '#')) << n;
        EXPECT_EQ(room.substr(16, n), from) << n;
        EXPECT_EQ(room.substr(16 + n), std::string(16, '#')) << n;
    }
}

// Equal bytes are equal at every size; a difference in any one byte, the
// bytes around them aside, is seen.
TEST(ShortBytes, ADifferenceInAnyOneByteIsSeen) {
    for (std::size_t n = 0; n <= 80; ++n) {
        std::string a = "<" + Bytes(n) + ">";
        std::string b = "[" + Bytes(n) + "]";
        EXPECT_TRUE(ShortBytes::Equal(a.data() + 1, b.data() + 1, n)) << n;
        for (std::size_t at = 1; at <= n; ++at) {
            std::string changed = b;
            changed[at] ^= 0x20;
            EXPECT_FALSE(ShortBytes::Equal(a.data() + 1, changed.data() + 1, n)) << n << " at " << at - 1;
        }
    }
}

}  // namespace ShortBytesTestsLocal

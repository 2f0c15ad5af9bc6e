#include <gtest/gtest.h>

#include <string>

#include "sdk/core/Md5.h"
#include "sdk/core/PellumoRemoteConfig.h"

namespace Md5TestsLocal {

using Pellumo::PellumoSpace::Md5;

struct Vector {
    std::string input;
    const char* digest;
};

// RFC 1321's test suite and a common pangram: lengths 0 to 80 bytes, so the
// one-block and two-block paddings and a full block before the tail all run.
TEST(Md5, KnownVectorsGiveLowerCaseHex) {
    const Vector vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"The quick brown fox jumps over the lazy dog.", "e4d909c290d0fb1ca068ffaddf22cbd0"},
    };
    for (const Vector& vector : vectors) {
        EXPECT_EQ(Md5::HexDigest(vector.input), vector.digest) << "input of " << vector.input.size() << " bytes";
        EXPECT_EQ(Pellumo::PellumoSpace::PellumoRemoteConfig::ComputeHash(vector.input), vector.digest);
    }
}

TEST(Md5, EveryLengthAroundTheBlockEdgesDiffersAndIsStable) {
    // Lengths 54..66 cross the 56-byte padding edge and the 64-byte block edge.
    std::string previous;
    for (size_t length = 54; length <= 66; ++length) {
        const std::string input(length, 'q');
        const std::string digest = Md5::HexDigest(input);
        EXPECT_EQ(digest.size(), 32u);
        EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(digest, Md5::HexDigest(input));
        EXPECT_NE(digest, previous) << length;
        previous = digest;
    }
}

}  // namespace Md5TestsLocal

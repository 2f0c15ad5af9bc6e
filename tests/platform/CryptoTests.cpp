/*
 * Holds the hashing, hex and sealing functions of Engine::Crypto to known answers and to the input
 * they must refuse. Digests are compared as hex text, and the stream has to agree with the
 * one-shot call however its input is cut. Seal draws a new nonce per call, so its output cannot be
 * compared with a fixed text; Open is checked against published vectors instead, and Seal by
 * opening what it made and by changing single bytes.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/Crypto.h"

namespace CryptoTestsLocal {

namespace Crypto = Engine::Crypto;

struct DigestVector {
    std::string input;
    const char* digest;
};

// FIPS 180-2's examples (one block, two blocks, a million bytes) and the empty text.
TEST(Crypto, Sha256GivesTheKnownDigests) {
    // The third input has 56 bytes: with the padding byte and the 8 length bytes that makes 65,
    // one more than a 64-byte block holds, so it needs a second one.
    const DigestVector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const DigestVector& vector : vectors)
        EXPECT_EQ(Crypto::ToHex(Crypto::Sha256(vector.input)), vector.digest) << vector.input.size() << " bytes";
}

// The same vectors given in pieces, one stream for them all: each Finish starts anew.
TEST(Crypto, Sha256StreamGivesTheKnownDigestsPieceByPiece) {
    const DigestVector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    Crypto::Sha256Stream stream;
    for (const DigestVector& vector : vectors) {
        // Pieces of 5 do not divide the 64-byte block, so input has to be buffered between calls.
        // The 56-byte text goes in as eleven pieces of 5 and one of 1; the empty text never
        // reaches Add, and Finish alone must give its digest.
        for (size_t at = 0; at < vector.input.size(); at += 5)
            stream.Add(vector.input.data() + at, std::min<size_t>(5, vector.input.size() - at));
        EXPECT_EQ(Crypto::ToHex(stream.Finish()), vector.digest) << vector.input.size() << " bytes";
    }
}

// A stream resumed from a shared head digests head and tail as one stream
// would, and leaves the head as it was for the next one.
TEST(Crypto, Sha256StreamResumedFromAHeadDigestsTheHeadWithItsTail) {
    const std::string head = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopqabcdbcdecdefdefgefgh";  // over a block
    Crypto::Sha256Stream shared;
    // The head's 76 bytes are one full block and 12 bytes still waiting, so a resume has to carry
    // over both the hash state and the buffered rest.
    shared.Add(head.data(), head.size());
    Crypto::Sha256Stream stream;
    stream.Add("left over", 9);  // dropped by the resume
    for (const std::string_view tail : {"", "abc", "fghighijhijkijkljklmklmnlmnomnopnopq"}) {
        stream.ResumeFrom(shared);
        stream.Add(tail.data(), tail.size());
        EXPECT_EQ(stream.Finish(), Crypto::Sha256(head + std::string(tail))) << tail;
    }
    // Comes after the loop because Finish starts a stream anew: called earlier, it would leave no
    // head to resume from.
    EXPECT_EQ(shared.Finish(), Crypto::Sha256(head));
}

TEST(Crypto, Md5GivesTheKnownDigests) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, HexReadsBackWhatItWritesAndRefusesOtherText) {
    // Chosen for the edges: 0x00 needs its leading zero, and 0x7f, 0x80 and 0xff go wrong if a
    // byte is treated as signed.
    const std::vector<std::uint8_t> bytes{0x00, 0x7f, 0x80, 0xff, 0x1a};
    EXPECT_EQ(Crypto::ToHex(bytes), "007f80ff1a");
    EXPECT_EQ(Crypto::FromHex("007f80ff1a"), bytes);
    // Upper case is read as well, though ToHex writes lower case.
    EXPECT_EQ(Crypto::FromHex("007F80FF1A"), bytes);
    EXPECT_EQ(Crypto::FromHex(""), std::vector<std::uint8_t>{});
    // "0" and "abc" have an odd length; the others have a character that is no hex digit, with ':'
    // being the one right after '9' in ASCII.
    for (const char* bad : {"0", "abc", "0g", "zz", "0 ", ":0"}) EXPECT_FALSE(Crypto::FromHex(bad).has_value()) << bad;
}

Crypto::Key KeyOf(std::uint8_t fill) {
    Crypto::Key key;
    key.fill(fill);
    return key;
}

// The cipher is AES-256-GCM: the published vectors (all-zero key and nonce)
// open, and their tag holds the cipher to its bytes.
TEST(Crypto, OpensTheKnownGcmVectors) {
    Crypto::SealedBytes empty;
    const auto emptyTag = *Crypto::FromHex("530f8afbc74536b9a963b4f1c4cb738b");
    // FromHex gives a vector while the tag has a fixed size, so the bytes are copied over: 32 hex
    // digits for 16 bytes.
    std::copy(emptyTag.begin(), emptyTag.end(), empty.tag.begin());
    EXPECT_EQ(Crypto::Open(KeyOf(0), empty, ""), std::string());

    Crypto::SealedBytes block;
    block.cipher = *Crypto::FromHex("cea7403d4d606b6e074ec5d3baf39d18");
    const auto blockTag = *Crypto::FromHex("d0d1c8a799996bf0265b98b5d48ab919");
    std::copy(blockTag.begin(), blockTag.end(), block.tag.begin());
    EXPECT_EQ(Crypto::Open(KeyOf(0), block, ""), std::string(16, '\0'));
    // One changed bit must give no result at all, not a slightly different plain text.
    block.cipher[0] ^= 1;
    EXPECT_FALSE(Crypto::Open(KeyOf(0), block, "").has_value());
}

TEST(Crypto, ASealOpensOnlyWithItsKeyAndEveryByteAsItWas) {
    const Crypto::Key key = KeyOf(7);
    const std::string plain = "token text longer than one block of the cipher: 0123456789";
    const auto sealed = Crypto::Seal(key, plain, "backend.authToken");
    ASSERT_TRUE(sealed.has_value());
    // GCM does not pad, so the cipher is as long as the text.
    EXPECT_EQ(sealed->cipher.size(), plain.size());
    EXPECT_EQ(Crypto::Open(key, *sealed, "backend.authToken"), plain);
    const auto again = Crypto::Seal(key, plain, "backend.authToken");
    ASSERT_TRUE(again.has_value());
    // Key, text and name are the same as before, so the nonce has to make the difference; GCM
    // loses its protection when a nonce is used twice under one key.
    EXPECT_NE(again->nonce, sealed->nonce) << "a fresh nonce each time";

    EXPECT_FALSE(Crypto::Open(KeyOf(8), *sealed, "backend.authToken").has_value()) << "another key";
    EXPECT_FALSE(Crypto::Open(key, *sealed, "backend.authTokeN").has_value()) << "other associated data";
    EXPECT_FALSE(Crypto::Open(key, *sealed, "").has_value());
    // Each round starts from a new copy of the intact seal, so exactly one byte is wrong. The
    // loops for the tag and the nonce work the same way.
    for (std::size_t i = 0; i < sealed->cipher.size(); ++i) {
        Crypto::SealedBytes tampered = *sealed;
        tampered.cipher[i] ^= 0x01;
        EXPECT_FALSE(Crypto::Open(key, tampered, "backend.authToken").has_value()) << "cipher byte " << i;
    }
    for (std::size_t i = 0; i < Crypto::TagSize; ++i) {
        Crypto::SealedBytes tampered = *sealed;
        tampered.tag[i] ^= 0x80;
        EXPECT_FALSE(Crypto::Open(key, tampered, "backend.authToken").has_value()) << "tag byte " << i;
    }
    for (std::size_t i = 0; i < Crypto::NonceSize; ++i) {
        Crypto::SealedBytes tampered = *sealed;
        tampered.nonce[i] ^= 0x10;
        EXPECT_FALSE(Crypto::Open(key, tampered, "backend.authToken").has_value()) << "nonce byte " << i;
    }
    Crypto::SealedBytes shorter = *sealed;
    shorter.cipher.pop_back();
    EXPECT_FALSE(Crypto::Open(key, shorter, "backend.authToken").has_value());

    // An empty text still gets a tag, which binds the name: the right name opens to an empty
    // string, which is distinct from no result, and another name to nothing.
    const auto nothing = Crypto::Seal(key, "", "name");
    ASSERT_TRUE(nothing.has_value());
    EXPECT_EQ(Crypto::Open(key, *nothing, "name"), std::string());
    EXPECT_FALSE(Crypto::Open(key, *nothing, "other").has_value());
}

TEST(Crypto, RandomBytesDiffer) {
    // Both start out equal, so a call that reported success without filling its key would fail the
    // comparison. Two random 256-bit keys are equal by chance once in 2^256.
    Crypto::Key a{}, b{};
    ASSERT_TRUE(Crypto::RandomBytes(a));
    ASSERT_TRUE(Crypto::RandomBytes(b));
    EXPECT_NE(a, b);
}

}  // namespace CryptoTestsLocal

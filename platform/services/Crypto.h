#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// OpenSSL's digest context (EVP_MD_CTX).
struct evp_md_ctx_st;

namespace Engine::Crypto {

// Thin calls into OpenSSL: digests, random bytes and one authenticated
// cipher (AES-256-GCM). Nothing here is cryptography of our own.

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha256Digest = std::array<std::uint8_t, 32>;

Md5Digest Md5(std::string_view bytes);
Sha256Digest Sha256(std::string_view bytes);

// SHA-256 over bytes given piece by piece, one context kept for many
// digests (cheaper than Sha256 for many small ones). A failure inside
// OpenSSL gives an all-zero digest.
class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;
    // OpenSSL looks the digest up on first use, which costs more than
    // thousands of digests: a caller can have that done ahead.
    static void Prepare();

    void Add(const void* bytes, std::size_t size);
    // The digest of everything added since the last Finish; starts anew.
    Sha256Digest Finish();
    // Drops what was added since the last Finish and goes on from what
    // `prefix` holds, as if its bytes were added here; `prefix` is left as it
    // is (digests that share a head hash it once).
    void ResumeFrom(const Sha256Stream& prefix);

private:
    void Start();

    evp_md_ctx_st* _context;
    bool _failed = false;
};

// Lower-case hexadecimal, two digits a byte.
std::string ToHex(std::span<const std::uint8_t> bytes);
// Nothing for an odd length or a character that is no hexadecimal digit.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text);

// False when the system's random source fails (then `out` is no key).
bool RandomBytes(std::span<std::uint8_t> out);

constexpr std::size_t KeySize = 32;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;
using Key = std::array<std::uint8_t, KeySize>;

struct SealedBytes {
    std::array<std::uint8_t, NonceSize> nonce{};
    std::vector<std::uint8_t> cipher;
    std::array<std::uint8_t, TagSize> tag{};
};

// Encrypts and authenticates `plain` and `associated` under a fresh random
// nonce; nothing when the random source or the cipher fails.
std::optional<SealedBytes> Seal(const Key& key, std::string_view plain, std::string_view associated);
// The plain text, or nothing when any byte of nonce, cipher, tag or
// associated data differs from what was sealed (or the key does).
std::optional<std::string> Open(const Key& key, const SealedBytes& sealed, std::string_view associated);

}  // namespace Engine::Crypto

/*
 * Wraps OpenSSL in plain functions for digests, hexadecimal text, random bytes and sealing with
 * AES-256-GCM. Failures come back as values: a digest of zeros, false or an empty optional. The
 * stream remembers a failed step, ignores further input and reports it when finished. Seal and
 * Open go through the same steps in the same order (cipher, nonce length, key and nonce,
 * associated data, text), then Seal takes the tag out while Open puts it in to be checked.
 */
#include "platform/services/Crypto.h"

#include <limits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Engine::Crypto {

namespace {

// The array and the check on the written length share `Size`, so it must match the digest kind: 16
// for MD5, 32 for SHA-256.
template <std::size_t Size>
std::array<std::uint8_t, Size> DigestOf(const EVP_MD* kind, std::string_view bytes) {
    std::array<std::uint8_t, Size> digest{};
    unsigned int written = 0;
    // Only a failed allocation inside OpenSSL makes it fail: an all-zero
    // digest then matches nothing a caller compares it with.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &written, kind, nullptr) != 1 || written != Size)
        digest.fill(0);
    return digest;
}

// Lets unique_ptr free the context on each early return of Seal and Open.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// OpenSSL counts lengths in int.
bool FitsInt(std::size_t size) { return size <= static_cast<std::size_t>(std::numeric_limits<int>::max() / 2); }

const unsigned char* UnsignedBytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

Md5Digest Md5(std::string_view bytes) { return DigestOf<16>(EVP_md5(), bytes); }

Sha256Digest Sha256(std::string_view bytes) { return DigestOf<32>(EVP_sha256(), bytes); }

namespace {
// Fetched once: an implicit fetch per digest costs more than hashing a few hundred bytes.
const EVP_MD* FetchedSha256() {
    // The static is initialized once, even when several threads arrive together; a failed fetch
    // stays null and makes Start mark its stream as failed.
    static EVP_MD* const kind = EVP_MD_fetch(nullptr, "SHA256", nullptr);  // kept for the process
    return kind;
}
}  // namespace

// Does the fetch ahead of time, so the first stream does not pay for it.
void Sha256Stream::Prepare() { (void)FetchedSha256(); }

// A null context is not reported here; Start marks the stream as failed.
Sha256Stream::Sha256Stream() : _context(EVP_MD_CTX_new()) { Start(); }

Sha256Stream::~Sha256Stream() { EVP_MD_CTX_free(_context); }

// Clears an earlier failure along with the input, so a stream can be used again.
void Sha256Stream::Start() {
    _failed = _context == nullptr || FetchedSha256() == nullptr ||
              EVP_DigestInit_ex(_context, FetchedSha256(), nullptr) != 1;
}

void Sha256Stream::Add(const void* bytes, std::size_t size) {
    // Empty input is skipped, so a null pointer with size 0 never reaches OpenSSL. After a failure
    // input is ignored until a restart.
    if (!_failed && size > 0) _failed = EVP_DigestUpdate(_context, bytes, size) != 1;
}

Sha256Digest Sha256Stream::Finish() {
    Sha256Digest digest{};
    unsigned int written = 0;
    if (_failed || EVP_DigestFinal_ex(_context, digest.data(), &written) != 1 || written != digest.size()) digest.fill(0);
    // Finalizing uses up the context, so it is set up again and the next Add begins a new message.
    Start();
    return digest;
}

// Copies the hash state, so a common beginning is hashed once and continued many times: with "ab"
// in `prefix`, adding "c" here finishes as the digest of "abc". `prefix` is unchanged, and
// whatever this stream held is replaced.
void Sha256Stream::ResumeFrom(const Sha256Stream& prefix) {
    _failed = prefix._failed || _context == nullptr || EVP_MD_CTX_copy_ex(_context, prefix._context) != 1;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // The high four bits come first: 0x3f gives "3" and then "f".
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

// Accepts both letter cases. Empty text gives an empty vector, not a failure; an odd length or any
// other character gives nothing.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = digit(text[i * 2]);
        const int low = digit(text[i * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "1f" this is 1 * 16 + 15 = 31.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

bool RandomBytes(std::span<std::uint8_t> out) {
    // The size is cast to int below, so a larger one has to be turned away first.
    if (!FitsInt(out.size())) return false;
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

std::optional<SealedBytes> Seal(const Key& key, std::string_view plain, std::string_view associated) {
    if (!FitsInt(plain.size()) || !FitsInt(associated.size())) return std::nullopt;
    SealedBytes sealed;
    // A fresh nonce for each call: GCM loses its protection when one nonce is used twice with the
    // same key.
    if (!RandomBytes(sealed.nonce)) return std::nullopt;
    const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    int written = 0;
    sealed.cipher.resize(plain.size());
    // The cipher is chosen first without a key, because the nonce length has to be set before the
    // nonce is given. The update with a null output takes the associated data, which the tag
    // covers but which is not encrypted.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), sealed.nonce.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &written, UnsignedBytes(associated), static_cast<int>(associated.size())) != 1)
        return std::nullopt;
    int cipherLength = 0;
    // An empty text skips this step; the tag still covers the associated data.
    if (!plain.empty()) {
        if (EVP_EncryptUpdate(context.get(), sealed.cipher.data(), &written, UnsignedBytes(plain),
                              static_cast<int>(plain.size())) != 1)
            return std::nullopt;
        cipherLength = written;
    }
    // GCM adds nothing at the end; the call still finishes the tag.
    unsigned char tail[16];
    if (EVP_EncryptFinal_ex(context.get(), tail, &written) != 1 || written != 0) return std::nullopt;
    if (static_cast<std::size_t>(cipherLength) != plain.size() ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TagSize), sealed.tag.data()) != 1)
        return std::nullopt;
    return sealed;
}

// Needs the same key, nonce and associated data that Seal used; a difference in any of them, or in
// the cipher or tag, ends in nothing.
std::optional<std::string> Open(const Key& key, const SealedBytes& sealed, std::string_view associated) {
    if (!FitsInt(sealed.cipher.size()) || !FitsInt(associated.size())) return std::nullopt;
    const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    std::string plain(sealed.cipher.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    // The control call takes a pointer that is not const, so it gets a copy of the tag.
    std::array<std::uint8_t, TagSize> tag = sealed.tag;
    int written = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceSize), nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), sealed.nonce.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &written, UnsignedBytes(associated), static_cast<int>(associated.size())) != 1)
        return std::nullopt;
    int plainLength = 0;
    if (!sealed.cipher.empty()) {
        // What is written here is not verified yet and must not leave the function before the
        // final step succeeds.
        if (EVP_DecryptUpdate(context.get(), out, &written, sealed.cipher.data(),
                              static_cast<int>(sealed.cipher.size())) != 1)
            return std::nullopt;
        plainLength = written;
    }
    // The expected tag has to be set before the final call, which compares against it.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TagSize), tag.data()) != 1)
        return std::nullopt;
    // The tag is checked here: a mismatch gives nothing of the plain text.
    unsigned char tail[16];
    if (EVP_DecryptFinal_ex(context.get(), tail, &written) != 1 || written != 0) return std::nullopt;
    if (static_cast<std::size_t>(plainLength) != sealed.cipher.size()) return std::nullopt;
    return plain;
}

}  // namespace Engine::Crypto

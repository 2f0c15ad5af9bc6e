#include "backend/cloudsave/CloudTokenStore.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/services/CredentialStore.h"

namespace Tundralis::CloudSave {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Digest = std::array<std::uint8_t, 32>;

// SHA-256 (FIPS 180-4).
Digest Sha256(const Bytes& message) {
    static constexpr std::uint32_t K[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    Bytes data = message;
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    data.push_back(0x80);
    while (data.size() % 64 != 56) data.push_back(0);
    for (int i = 7; i >= 0; --i) data.push_back(static_cast<std::uint8_t>(bits >> (i * 8)));
    const auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (std::size_t block = 0; block < data.size(); block += 64) {
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = (std::uint32_t(data[block + i * 4]) << 24) | (std::uint32_t(data[block + i * 4 + 1]) << 16) |
                   (std::uint32_t(data[block + i * 4 + 2]) << 8) | std::uint32_t(data[block + i * 4 + 3]);
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t t1 = hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
            const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
    }
    Digest digest{};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) digest[i * 4 + j] = static_cast<std::uint8_t>(h[i] >> (24 - j * 8));
    return digest;
}

Digest Hmac(const Bytes& key, const Bytes& message) {
    Bytes block = key.size() > 64 ? Bytes(Sha256(key).begin(), Sha256(key).end()) : key;
    block.resize(64, 0);
    Bytes inner(64), outer(64);
    for (int i = 0; i < 64; ++i) {
        inner[i] = block[i] ^ 0x36;
        outer[i] = block[i] ^ 0x5c;
    }
    inner.insert(inner.end(), message.begin(), message.end());
    const Digest innerDigest = Sha256(inner);
    outer.insert(outer.end(), innerDigest.begin(), innerDigest.end());
    return Sha256(outer);
}

Bytes Tagged(char tag, const Bytes& nonce, const Bytes& rest) {
    Bytes message{static_cast<std::uint8_t>(tag)};
    message.insert(message.end(), nonce.begin(), nonce.end());
    message.insert(message.end(), rest.begin(), rest.end());
    return message;
}

// The token XORed with HMAC(key, 'k' | nonce | block number) blocks.
Bytes Crypt(const Bytes& key, const Bytes& nonce, const Bytes& text) {
    Bytes result(text.size());
    for (std::size_t at = 0; at < text.size(); at += 32) {
        const std::uint32_t counter = static_cast<std::uint32_t>(at / 32);
        const Digest stream = Hmac(key, Tagged('k', nonce,
                                               {static_cast<std::uint8_t>(counter >> 24),
                                                static_cast<std::uint8_t>(counter >> 16),
                                                static_cast<std::uint8_t>(counter >> 8),
                                                static_cast<std::uint8_t>(counter)}));
        for (std::size_t i = at; i < text.size() && i < at + 32; ++i) result[i] = text[i] ^ stream[i - at];
    }
    return result;
}

std::string Hex(const std::uint8_t* data, std::size_t size) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += Digits[data[i] >> 4];
        text += Digits[data[i] & 15];
    }
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = digit(text[i * 2]);
        const int low = digit(text[i * 2 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

Bytes RandomBytes(std::size_t count) {
    std::random_device device;
    Bytes bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
    return bytes;
}

bool SameDigest(const Digest& a, const Bytes& b) {
    if (b.size() != a.size()) return false;
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ b[i];
    return difference == 0;
}

}  // namespace

std::string CloudTokenStore::RawAuthToken() const { return Engine::CredentialStore::Get(AuthTokenKey); }
std::string CloudTokenStore::RawRefreshToken() const { return Engine::CredentialStore::Get(RefreshTokenKey); }

void CloudTokenStore::SetRawAuthToken(std::string_view token) { Engine::CredentialStore::Set(AuthTokenKey, token); }

void CloudTokenStore::SetRawRefreshToken(std::string_view token) {
    Engine::CredentialStore::Set(RefreshTokenKey, token);
}

void CloudTokenStore::DeleteTokens() {
    Engine::CredentialStore::Delete(AuthTokenKey);
    Engine::CredentialStore::Delete(RefreshTokenKey);
}

std::string CloudTokenStore::SealKey(bool create) {
    std::string key = Engine::CredentialStore::Get(SealKeyKey);
    if (!key.empty() || !create) return key;
    const Bytes fresh = RandomBytes(32);
    key = Hex(fresh.data(), fresh.size());
    Engine::CredentialStore::Set(SealKeyKey, key);
    return key;
}

std::string CloudTokenStore::Seal(std::string_view token) const {
    if (token.empty()) return {};
    const std::optional<Bytes> key = FromHex(SealKey(true));
    if (!key.has_value()) return {};
    const Bytes nonce = RandomBytes(16);
    const Bytes cipher = Crypt(*key, nonce, Bytes(token.begin(), token.end()));
    const Digest tag = Hmac(*key, Tagged('t', nonce, cipher));
    return std::string(SealedPrefix) + Hex(nonce.data(), nonce.size()) + ":" + Hex(cipher.data(), cipher.size()) + ":" +
           Hex(tag.data(), tag.size());
}

std::optional<std::string> CloudTokenStore::Unseal(std::string_view sealed) const {
    if (!LooksSealed(sealed)) return std::nullopt;
    std::string_view rest = sealed.substr(SealedPrefix.size());
    const auto first = rest.find(':');
    const auto second = first == std::string_view::npos ? first : rest.find(':', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::optional<Bytes> nonce = FromHex(rest.substr(0, first));
    const std::optional<Bytes> cipher = FromHex(rest.substr(first + 1, second - first - 1));
    const std::optional<Bytes> tag = FromHex(rest.substr(second + 1));
    const std::optional<Bytes> key = FromHex(SealKey(false));
    if (!nonce || !cipher || !tag || !key || key->empty() || nonce->size() != 16) return std::nullopt;
    if (!SameDigest(Hmac(*key, Tagged('t', *nonce, *cipher)), *tag)) return std::nullopt;
    const Bytes plain = Crypt(*key, *nonce, *cipher);
    return std::string(plain.begin(), plain.end());
}

}  // namespace Tundralis::CloudSave

/*
 * Reads and writes the JSON payload at the front of a token, using unpadded base64url between text
 * and bytes. Read checks size, dot, base64url and JSON in turn, stops at the first failure and
 * fills the caller's object only when all have passed. Encode is the reverse for the payload
 * alone: it adds no dot or signature.
 */
#include "platform/services/backend/TokenPayload.h"

#include <nlohmann/json.hpp>

#include "platform/core/UntrustedJson.h"

namespace Engine::Backend {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The inverse of Alphabet, so the two must change together; -1 marks a character outside it.
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// Tokens come from the server or the device store: a bound keeps a damaged
// one from costing much.
constexpr std::size_t MaxTokenBytes = 16 * 1024;

}  // namespace

std::string TokenPayload::Base64UrlEncode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    // One byte left over gives two characters and two bytes give three, with the unused low bits
    // zero. The single byte 'M' (77) gives the values 19 and 16, "TQ".
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
    } else if (rest == 2) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
    }
    return out;
}

bool TokenPayload::Base64UrlDecode(std::string_view text, std::string& bytes) {
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    // A lone leftover character carries 6 bits, too few for a byte; remainders of 2 and 3
    // characters give one and two bytes.
    if (text.size() % 4 == 1) return false;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int v = Value(c);
        if (v < 0) return false;
        // The buffer is never cleared: bits already written out move up and off the unsigned
        // value, and the 0xFF mask below hides those still in it.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    bytes = std::move(out);
    return true;
}

bool TokenPayload::Read(std::string_view token, nlohmann::json& payload) {
    if (token.size() > MaxTokenBytes) return false;
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    std::string json;
    if (!Base64UrlDecode(token.substr(0, dot), json)) return false;
    nlohmann::json document;
    if (Engine::UntrustedJson::Parse(json, document, 16) || !document.is_object()) return false;
    payload = std::move(document);
    return true;
}

std::string TokenPayload::Encode(const nlohmann::json& payload) { return Base64UrlEncode(payload.dump()); }

}  // namespace Engine::Backend

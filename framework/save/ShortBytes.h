#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Brask {

// Copies and compares of the few dozen bytes a key, a number's text or a
// record is: overlapping fixed-size moves inline, where a call into the
// library costs more than the bytes. A save-all makes tens of thousands.
struct ShortBytes {
    // Copies `n` bytes; the ranges do not overlap.
    [[gnu::always_inline]] static void Copy(char* to, const char* from, std::size_t n) {
        if (n >= 8 && n <= 16) {
            Move<8>(to, from);
            Move<8>(to + n - 8, from + n - 8);
        } else if (n > 16 && n <= 32) {
            Move<16>(to, from);
            Move<16>(to + n - 16, from + n - 16);
        } else if (n >= 4 && n < 8) {
            Move<4>(to, from);
            Move<4>(to + n - 4, from + n - 4);
        } else if (n > 32 && n <= 64) {
            Move<16>(to, from);
            Move<16>(to + 16, from + 16);
            Move<16>(to + n - 32, from + n - 32);
            Move<16>(to + n - 16, from + n - 16);
        } else if (n > 0 && n < 4) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        } else if (n > 64) {
            std::memcpy(to, from, n);
        }
    }

    // Whether the `n` bytes at `a` and `b` are the same.
    [[gnu::always_inline]] static bool Equal(const char* a, const char* b, std::size_t n) {
        if (n >= 8 && n <= 16) return ((Word(a) ^ Word(b)) | (Word(a + n - 8) ^ Word(b + n - 8))) == 0;
        if (n >= 4 && n < 8) return ((Half(a) ^ Half(b)) | (Half(a + n - 4) ^ Half(b + n - 4))) == 0;
        if (n > 16 && n <= 32) return Same16(a, b) && Same16(a + n - 16, b + n - 16);
        if (n > 32 && n <= 48) return Same16(a, b) && Same16(a + 16, b + 16) && Same16(a + n - 16, b + n - 16);
        if (n < 4) {
            for (std::size_t at = 0; at < n; ++at)
                if (a[at] != b[at]) return false;
            return true;
        }
        return std::memcmp(a, b, n) == 0;
    }

private:
    template <std::size_t N>
    static void Move(char* to, const char* from) {
        char bytes[N];
        std::memcpy(bytes, from, N);
        std::memcpy(to, bytes, N);
    }
    static std::uint64_t Word(const char* bytes) {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    static std::uint32_t Half(const char* bytes) {
        std::uint32_t half;
        std::memcpy(&half, bytes, sizeof half);
        return half;
    }
    static bool Same16(const char* a, const char* b) {
        return ((Word(a) ^ Word(b)) | (Word(a + 8) ^ Word(b + 8))) == 0;
    }
};

}  // namespace Brask

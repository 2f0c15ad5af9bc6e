#include "platform/core/JsonText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#include <tmmintrin.h>
#define TUNDRALIS_JSON_TEXT_SHUFFLES 1
#endif

namespace Engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The range the byte after a lead byte must fall in (narrower after some
// leads: overlong forms, surrogates, past U+10FFFF); length 0 for a byte that
// leads nothing.
struct Lead {
    int length = 0;
    std::uint8_t low = 0x80, high = 0xBF;
};

constexpr Lead LeadOf(std::uint8_t c) {
    if (c >= 0xC2 && c <= 0xDF) return {2};
    if (c == 0xE0) return {3, 0xA0, 0xBF};
    if (c == 0xED) return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF) return {3};
    if (c == 0xF0) return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3) return {4};
    if (c == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

// How many bytes from `at` (a non-ASCII byte) fit the sequence it leads: the
// whole sequence's length when it is valid.
std::size_t FittingBytes(std::string_view text, std::size_t at, const Lead& lead) {
    if (lead.length == 0) return 0;
    std::size_t taken = 1;
    for (; taken < static_cast<std::size_t>(lead.length) && at + taken < text.size(); ++taken) {
        const auto next = static_cast<std::uint8_t>(text[at + taken]);
        const std::uint8_t low = taken == 1 ? lead.low : 0x80, high = taken == 1 ? lead.high : 0xBF;
        if (next < low || next > high) break;
    }
    return taken;
}

std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto c = static_cast<std::uint8_t>(text[at]);
    if (c < 0x80) return 1;
    const Lead lead = LeadOf(c);
    const std::size_t taken = FittingBytes(text, at, lead);
    return lead.length != 0 && taken == static_cast<std::size_t>(lead.length) ? taken : 0;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

std::uint64_t Word(std::string_view text, std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    return word;
}

// Non-zero when a byte of the word is zero.
constexpr std::uint64_t ZeroByte(std::uint64_t word) { return (word - kOnes) & ~word & kHighs; }

// Skips eight bytes at a time while none of them needs a look: saved and sent
// texts are mostly ASCII keys and numbers.
std::size_t SkipAsciiWords(std::string_view text, std::size_t at) {
    while (at + 8 <= text.size() && (Word(text, at) & kHighs) == 0) at += 8;
    return at;
}

constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The position of the first byte from `at` on that is not written as it is
// (printable ASCII but '"' and '\\'), or the end; eight bytes at a time.
// Each test marks the high bit of a byte that needs a look; a borrow can mark
// bytes after a marked one but never before it, so the lowest mark is exact.
std::uint64_t SpecialMarks(std::uint64_t word) {
    const std::uint64_t control = (word - kOnes * 0x20) & ~word & kHighs;
    return (word & kHighs) | control | ZeroByte(word ^ (kOnes * '"')) | ZeroByte(word ^ (kOnes * '\\'));
}

std::size_t NextSpecial(std::string_view text, std::size_t at) {
    const std::size_t size = text.size();
    const std::size_t from = at;
    while (at + 8 <= size) {
        const std::uint64_t marks = SpecialMarks(Word(text, at));
        if (marks != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return at + static_cast<std::size_t>(std::countr_zero(marks) >> 3);
            break;
        }
        at += 8;
    }
    if constexpr (std::endian::native == std::endian::little) {
        // The short rest as the last eight bytes when those before `at` were
        // read here and found plain: they mark nothing, so the lowest mark is
        // still exact.
        if (at < size && size >= from + 8) {
            const std::uint64_t marks = SpecialMarks(Word(text, size - 8));
            return marks == 0 ? size : size - 8 + static_cast<std::size_t>(std::countr_zero(marks) >> 3);
        }
    }
    while (at < size && kPlain[static_cast<std::uint8_t>(text[at])]) ++at;
    return at;
}

constexpr char kHex[] = "0123456789abcdef";

// The high bit of each byte that is zero, and of no other byte (no borrow
// crosses bytes, unlike ZeroByte): exact, so its bits can be counted.
constexpr std::uint64_t ExactZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t lows = ~kHighs;
    return ~(((word & lows) + lows) | word | lows);
}

// Marks the bytes that take an escape in a word of printable ASCII.
constexpr std::uint64_t QuoteMarks(std::uint64_t word) {
    return ExactZeroBytes(word ^ (kOnes * '"')) | ExactZeroBytes(word ^ (kOnes * '\\'));
}

// How many bytes are marked (a mark is the high bit of its byte): the marks
// moved to the low bits summed by one multiply, as no target's popcount
// instruction may be assumed.
constexpr std::size_t MarkCount(std::uint64_t marks) { return static_cast<std::size_t>(((marks >> 7) * kOnes) >> 56); }

// Non-zero when a byte of the word is a control or not ASCII. For ASCII
// bytes adding 0x60 carries into the high bit exactly from 0x20 on.
constexpr std::uint64_t OddBytes(std::uint64_t word) {
    return (word & kHighs) | (~(word + kOnes * 0x60) & kHighs);
}

// ---- reading back what the writer writes ----

// NextSpecial sixteen bytes at a time, for long texts read whole (an event
// envelope): the rest under sixteen bytes is the last sixteen of the text,
// its lanes before `at` left out.
std::size_t NextSpecialInBlocks(std::string_view text, std::size_t at) {
#if defined(__SSE2__)
    const std::size_t size = text.size();
    if (size < 16) return NextSpecial(text, at);
    const __m128i space = _mm_set1_epi8(' '), quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    // Controls and, read as signed bytes, every byte from 0x80 on fall below ' '.
    const auto marks = [&](std::size_t from) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        const __m128i special = _mm_or_si128(_mm_cmplt_epi8(block, space),
                                             _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)));
        return static_cast<unsigned>(_mm_movemask_epi8(special));
    };
    for (; at + 16 <= size; at += 16)
        if (const unsigned found = marks(at); found != 0) return at + static_cast<std::size_t>(std::countr_zero(found));
    if (at >= size) return size;
    const unsigned found = marks(size - 16) & (~0u << (at - (size - 16)));
    return found == 0 ? size : size - 16 + static_cast<std::size_t>(std::countr_zero(found));
#else
    return NextSpecial(text, at);
#endif
}

// A key's cheap stand-in for the repeated-key check: equal keys have equal
// prints, so only keys with the same print are compared whole.
std::uint64_t KeyPrint(std::string_view key) {
    std::uint64_t word = 0;
    if (key.size() >= sizeof word) std::memcpy(&word, key.data() + key.size() - sizeof word, sizeof word);
    else std::memcpy(&word, key.data(), key.size());
    return word ^ (static_cast<std::uint64_t>(key.size()) * 0x9E3779B97F4A7C15ull);
}

// A recursive walk with a small depth and key budget: whatever exceeds them
// is simply "not sure" and takes the reader's path.
class AsWrittenCheck {
public:
    explicit AsWrittenCheck(std::string_view text) : _text(text) {}

    bool Whole() { return Value(0) && _at == _text.size(); }

private:
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxKeys = 64;
    static constexpr std::size_t kKeySlots = 128;  // the top seven bits of a print's hash
    static_assert(kKeySlots >= 2 * kMaxKeys);

    bool Value(int depth) {
        if (_at >= _text.size()) return false;
        switch (_text[_at]) {
            case '{': return depth < kMaxDepth && Object(depth + 1);
            case '[': return depth < kMaxDepth && Array(depth + 1);
            case '"': return String();
            case 't': return Literal("true");
            case 'f': return Literal("false");
            case 'n': return Literal("null");
            default: return Number();
        }
    }

    bool Literal(std::string_view word) {
        if (_text.substr(_at, word.size()) != word) return false;
        _at += word.size();
        return true;
    }

    bool Object(int depth) {
        ++_at;
        if (Take('}')) return true;
        // The keys seen, found by their prints in a table twice their most
        // (slot: key number + 1, 0 for free), so a long envelope's check stays linear.
        std::array<std::string_view, kMaxKeys> keys;
        std::array<std::uint64_t, kMaxKeys> prints;
        std::array<std::uint8_t, kKeySlots> slots{};
        std::size_t count = 0;
        do {
            const std::size_t start = _at;
            if (_at >= _text.size() || _text[_at] != '"' || !String()) return false;
            // A repeated key reads as one entry: the text would not come back.
            const std::string_view key = _text.substr(start, _at - start);
            if (count == kMaxKeys) return false;
            const std::uint64_t print = KeyPrint(key);
            auto slot = static_cast<std::size_t>((print * 0x9E3779B97F4A7C15ull) >> 57);
            for (; slots[slot] != 0; slot = (slot + 1) % kKeySlots) {
                const std::size_t seen = slots[slot] - 1u;
                if (prints[seen] == print && keys[seen] == key) return false;
            }
            slots[slot] = static_cast<std::uint8_t>(count + 1);
            prints[count] = print;
            keys[count++] = key;
            if (!Take(':') || !Value(depth)) return false;
        } while (Take(','));
        return Take('}');
    }

    bool Array(int depth) {
        ++_at;
        if (Take(']')) return true;
        do {
            if (!Value(depth)) return false;
        } while (Take(','));
        return Take(']');
    }

    // Escapes only where the writer puts them, and only its forms of them.
    bool String() {
        ++_at;
        while (_at < _text.size()) {
            _at = NextSpecialInBlocks(_text, _at);
            if (_at >= _text.size()) break;
            const auto c = static_cast<std::uint8_t>(_text[_at]);
            if (c == '"') {
                ++_at;
                return true;
            } else if (c == '\\') {
                if (!Escape()) return false;
            } else if (c >= 0x80) {
                const std::size_t length = SequenceLength(_text, _at);
                if (length == 0) return false;
                _at += length;
            } else {
                return false;  // a raw control
            }
        }
        return false;
    }

    bool Escape() {
        if (_at + 1 >= _text.size()) return false;
        const char kind = _text[_at + 1];
        if (kind == '"' || kind == '\\' || kind == 'b' || kind == 'f' || kind == 'n' || kind == 'r' || kind == 't') {
            _at += 2;
            return true;
        }
        // \u00XX in lower case, only for the controls without a short form.
        if (kind != 'u' || _at + 6 > _text.size() || _text.substr(_at + 2, 2) != "00") return false;
        const auto digit = [](char d) { return d >= '0' && d <= '9' ? d - '0' : d >= 'a' && d <= 'f' ? d - 'a' + 10 : -1; };
        const int high = digit(_text[_at + 4]), low = digit(_text[_at + 5]);
        if (high < 0 || low < 0) return false;
        const int code = high * 16 + low;
        if (code >= 0x20 || code == '\b' || code == '\f' || code == '\n' || code == '\r' || code == '\t') return false;
        _at += 6;
        return true;
    }

    bool Number() {
        const std::size_t start = _at;
        Take('-');
        if (Take('0')) {
        } else if (!Digits()) {
            return false;
        }
        bool integer = true;
        if (Take('.')) {
            integer = false;
            if (!Digits()) return false;
        }
        if (Take('e') || Take('E')) {
            integer = false;
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        const std::string_view token = _text.substr(start, _at - start);
        const char* first = token.data();
        const char* last = token.data() + token.size();
        if (integer) {
            // Beyond 64 bits it would read as a double and come back in its form.
            if (token == "-0") return false;
            if (token[0] == '-') {
                std::int64_t value = 0;
                const auto read = std::from_chars(first, last, value);
                return read.ec == std::errc() && read.ptr == last;
            }
            std::uint64_t value = 0;
            const auto read = std::from_chars(first, last, value);
            return read.ec == std::errc() && read.ptr == last;
        }
        double value = 0.0;
        const auto read = std::from_chars(first, last, value);
        if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) return false;
        char buffer[64];
        char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string_view(buffer, static_cast<std::size_t>(end - buffer)) == token;
    }

    bool Digits() {
        const std::size_t start = _at;
        while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
        return _at > start;
    }

    bool Take(char c) {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

}  // namespace

namespace {

// A short text with escapes (a record's quotes), written byte by byte into
// room for the worst case: every byte six ("\u001f"), or three for a byte
// replaced by U+FFFD. The same bytes as the general loop below.
void AppendShortEscaped(std::string& out, std::string_view text, std::size_t plain, JsonText::BrokenUtf8 rule) {
    const std::size_t start = out.size();
    const std::size_t size = text.size();
    out.resize(start + 2 + plain + (size - plain) * 6);
    char* to = out.data() + start;
    *to++ = '"';
    std::memcpy(to, text.data(), plain);
    to += plain;
    for (std::size_t at = plain; at < size;) {
        // Eight bytes at a time up to the next byte that needs a look: a
        // record's runs between quotes are a few bytes each. The room left is
        // six bytes for each byte still to come, so a whole word always fits.
        if (at + 8 <= size) {
            const std::uint64_t word = Word(text, at);
            const std::uint64_t marks = SpecialMarks(word);
            std::memcpy(to, &word, sizeof word);
            if (marks == 0) {
                to += 8;
                at += 8;
                continue;
            }
            if constexpr (std::endian::native == std::endian::little) {
                const auto run = static_cast<std::size_t>(std::countr_zero(marks) >> 3);
                to += run;
                at += run;
            }
        }
        const auto c = static_cast<std::uint8_t>(text[at]);
        if (kPlain[c]) {
            *to++ = static_cast<char>(c);
            ++at;
            continue;
        }
        if (c >= 0x80) {
            const Lead lead = LeadOf(c);
            const std::size_t taken = FittingBytes(text, at, lead);
            if (lead.length != 0 && taken == static_cast<std::size_t>(lead.length)) {
                std::memcpy(to, text.data() + at, taken);
                to += taken;
                at += taken;
            } else {
                std::memcpy(to, kReplacement.data(), kReplacement.size());
                to += kReplacement.size();
                at += rule == JsonText::BrokenUtf8::PerSequence && taken > 0 ? taken : 1;
            }
            continue;
        }
        *to++ = '\\';
        switch (c) {
            case '"': *to++ = '"'; break;
            case '\\': *to++ = '\\'; break;
            case '\b': *to++ = 'b'; break;
            case '\f': *to++ = 'f'; break;
            case '\n': *to++ = 'n'; break;
            case '\r': *to++ = 'r'; break;
            case '\t': *to++ = 't'; break;
            default:
                *to++ = 'u';
                *to++ = '0';
                *to++ = '0';
                *to++ = kHex[c >> 4];
                *to++ = kHex[c & 0xF];
        }
        ++at;
    }
    *to++ = '"';
    out.resize(static_cast<std::size_t>(to - out.data()));
}

}  // namespace

void JsonText::AppendString(std::string& out, std::string_view text, BrokenUtf8 rule) {
    // Most texts (keys, numbers) need no escape: one copy between the quotes.
    const std::size_t plain = NextSpecial(text, 0);
    if (plain == text.size()) {
        const std::size_t start = out.size();
        out.resize(start + text.size() + 2);
        char* to = out.data() + start;
        to[0] = '"';
        if (!text.empty()) std::memcpy(to + 1, text.data(), text.size());
        to[text.size() + 1] = '"';
        return;
    }
    // The worst-case room stays small for a short text.
    constexpr std::size_t ShortText = 1024;
    if (text.size() <= ShortText) {
        AppendShortEscaped(out, text, plain, rule);
        return;
    }
    out += '"';
    std::size_t run = 0;  // start of the bytes copied as they are
    std::size_t at = 0;
    const std::size_t size = text.size();
    while (at < size) {
        at = NextSpecial(text, at);
        if (at == size) break;
        const auto c = static_cast<std::uint8_t>(text[at]);
        if (c >= 0x80) {
            const Lead lead = LeadOf(c);
            const std::size_t taken = FittingBytes(text, at, lead);
            if (lead.length != 0 && taken == static_cast<std::size_t>(lead.length)) {
                at += taken;
                continue;
            }
            out.append(text, run, at - run);
            out += kReplacement;
            at += rule == BrokenUtf8::PerSequence && taken > 0 ? taken : 1;
            run = at;
            continue;
        }
        out.append(text, run, at - run);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
        run = ++at;
    }
    out.append(text, run, at - run);
    out += '"';
}

void JsonText::AppendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // By length: a pair of pointers takes the general replace, twice the instructions.
    out.append(buffer, static_cast<std::size_t>(written.ptr - buffer));
}

void JsonText::AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The library's own shortest form, so a text written here and one the
    // library writes are the same bytes.
    char buffer[64];
    char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

std::size_t JsonText::Utf8SequenceLength(std::string_view text, std::size_t at) { return SequenceLength(text, at); }

#if !defined(__SSE2__)
bool JsonText::IsValidUtf8(std::string_view text) { return IsValidUtf8Beyond(text); }
#endif

bool JsonText::IsValidUtf8Beyond(std::string_view text) {
    // An ASCII text: whole words, then its last eight bytes.
    const std::size_t ascii = SkipAsciiWords(text, 0);
    if (ascii == text.size() ||
        (ascii + 8 > text.size() && text.size() >= 8 && (Word(text, text.size() - 8) & kHighs) == 0))
        return true;
    for (std::size_t at = ascii; at < text.size(); at = SkipAsciiWords(text, at)) {
        if (static_cast<std::uint8_t>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::size_t JsonText::SkipPlainAscii(std::string_view text, std::size_t at) { return NextSpecial(text, at); }

std::size_t JsonText::PrintableEscapedSize(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t escapes = 0, at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; at + 8 <= size; at += 8) {
            const std::uint64_t word = Word(text, at);
            if (OddBytes(word) != 0) return NotPrintable;
            escapes += MarkCount(QuoteMarks(word));
        }
        if (at < size && size >= 8) {
            // The rest as the last eight bytes; those before `at` were counted.
            const std::uint64_t word = Word(text, size - 8);
            if (OddBytes(word) != 0) return NotPrintable;
            const std::uint64_t fresh = ~std::uint64_t{0} << (8 * (8 - (size - at)));
            return size + escapes + MarkCount(QuoteMarks(word) & fresh);
        }
        if (size >= 4 && size < 8) {
            // Two overlapping halves: a number's text is settled in one test.
            std::uint32_t low, high;
            std::memcpy(&low, text.data(), 4);
            std::memcpy(&high, text.data() + size - 4, 4);
            const std::uint64_t word = low | (std::uint64_t{high} << 32);
            if (OddBytes(word) != 0) return NotPrintable;
            if (QuoteMarks(word) == 0) return size;
        }
    }
    for (; at < size; ++at) {
        const auto c = static_cast<std::uint8_t>(text[at]);
        if (c < 0x20 || c >= 0x80) return NotPrintable;
        if (c == '"' || c == '\\') ++escapes;
    }
    return size + escapes;
}

char* JsonText::PutPrintableEscaped(char* to, std::string_view text) {
    const std::size_t size = text.size();
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // A word is written whole; each quote in it gets its backslash and the
        // word's bytes from the quote on are written again one place later.
        for (; at + 8 <= size; at += 8) {
            const std::uint64_t word = Word(text, at);
            std::uint64_t marks = QuoteMarks(word);
            std::memcpy(to, &word, sizeof word);
            std::size_t shift = 0;
            while (marks != 0) {
                const auto byte = static_cast<std::size_t>(std::countr_zero(marks) >> 3);
                marks &= marks - 1;
                to[byte + shift] = '\\';
                ++shift;
                const std::uint64_t rest = word >> (8 * byte);
                std::memcpy(to + byte + shift, &rest, sizeof rest);
            }
            to += 8 + shift;
        }
    }
    for (; at < size; ++at) {
        const char c = text[at];
        if (c == '"' || c == '\\') *to++ = '\\';
        *to++ = c;
    }
    return to;
}

#if !defined(__SSE2__)
namespace {
// Writes a word of printable ASCII at `to`, each quote and backslash of it
// after a backslash (the word's bytes from there on written again one place
// later); `count` of its low bytes are the text's. Answers the end.
[[gnu::always_inline]] inline char* PutEscapedWord(char* to, std::uint64_t word, std::size_t count) {
    std::uint64_t marks = QuoteMarks(word) & (count == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1);
    std::memcpy(to, &word, sizeof word);
    std::size_t shift = 0;
    while (marks != 0) {
        const auto byte = static_cast<std::size_t>(std::countr_zero(marks) >> 3);
        marks &= marks - 1;
        to[byte + shift] = '\\';
        ++shift;
        const std::uint64_t rest = word >> (8 * byte);
        std::memcpy(to + byte + shift, &rest, sizeof rest);
    }
    return to + count + shift;
}
}  // namespace

char* JsonText::TryPutPrintableEscaped(char* to, std::string_view text) {
    const std::size_t size = text.size();
    if constexpr (std::endian::native == std::endian::little) {
        if (size >= 8) {
            std::size_t at = 0;
            for (; at + 8 <= size; at += 8) {
                const std::uint64_t word = Word(text, at);
                if (OddBytes(word) != 0) return nullptr;
                to = PutEscapedWord(to, word, 8);
            }
            if (at == size) return to;
            // The rest as the top of the last eight bytes, checked whole.
            const std::uint64_t last = Word(text, size - 8);
            if (OddBytes(last) != 0) return nullptr;
            const std::size_t rest = size - at;
            return PutEscapedWord(to, last >> (8 * (8 - rest)), rest);
        }
        if (size >= 4) {
            // Two overlapping halves settle a number's text in one test.
            std::uint32_t low, high;
            std::memcpy(&low, text.data(), 4);
            std::memcpy(&high, text.data() + size - 4, 4);
            const std::uint64_t word = low | (std::uint64_t{high} << 32);
            if (OddBytes(word) != 0) return nullptr;
            if (QuoteMarks(word) == 0) {
                std::memcpy(to, &low, 4);
                std::memcpy(to + size - 4, &high, 4);
                return to + size;
            }
        }
    }
    return TryPutPrintableEscapedBytes(to, text);
}
#endif

#if defined(__SSE2__)
#if defined(TUNDRALIS_JSON_TEXT_SHUFFLES)
namespace {
// For each mask of an eight-byte word's quotes: where each byte of its
// escaped form comes from (the word's bytes, lane 8 for a backslash; the
// lanes past the form are zeros), and how many backslashes it takes.
struct JsonTextShuffles {
    alignas(16) std::uint8_t order[256][16]{};
    std::uint8_t added[256]{};
};
constexpr JsonTextShuffles MakeJsonTextShuffles() {
    JsonTextShuffles table;
    for (unsigned marks = 0; marks < 256; ++marks) {
        unsigned out = 0;
        for (unsigned byte = 0; byte < 8; ++byte) {
            if ((marks >> byte) & 1) table.order[marks][out++] = 8;
            table.order[marks][out++] = static_cast<std::uint8_t>(byte);
        }
        for (; out < 16; ++out) table.order[marks][out] = 0x80;
        table.added[marks] = static_cast<std::uint8_t>(std::popcount(marks));
    }
    return table;
}
constexpr JsonTextShuffles kJsonTextShuffles = MakeJsonTextShuffles();
static_assert(kJsonTextShuffles.order[0b101][0] == 8 && kJsonTextShuffles.order[0b101][1] == 0 &&
              kJsonTextShuffles.order[0b101][2] == 1 && kJsonTextShuffles.order[0b101][3] == 8 &&
              kJsonTextShuffles.added[0b101] == 2);

[[gnu::target("ssse3")]] char* JsonTextPutMarkedShuffled(char* to, const char* from, unsigned marks) {
    const __m128i backslash = _mm_set_epi8(0, 0, 0, 0, 0, 0, 0, '\\', 0, 0, 0, 0, 0, 0, 0, 0);
    for (unsigned half = 0; half < 2; ++half) {
        const unsigned word = (marks >> (8 * half)) & 0xFF;
        const __m128i bytes =
            _mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + 8 * half)), backslash);
        const __m128i order = _mm_load_si128(reinterpret_cast<const __m128i*>(kJsonTextShuffles.order[word]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(bytes, order));
        to += 8 + kJsonTextShuffles.added[word];
    }
    return to;
}

// Read once at start-up (the processor's features are made known first; a
// block written before that takes the word path, which writes the same), so
// a block asks a plain flag and no guard.
const bool kJsonTextCanShuffle = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();
}  // namespace
#endif

char* JsonText::PutMarkedBlock(char* to, const char* from, unsigned marks) {
#if defined(TUNDRALIS_JSON_TEXT_SHUFFLES)
    if (kJsonTextCanShuffle) return JsonTextPutMarkedShuffled(to, from, marks);
#endif
    to = PutMarkedWord(to, LoadWord(from), marks & 0xFF, 8);
    return PutMarkedWord(to, LoadWord(from + 8), marks >> 8, 8);
}
#endif

bool JsonText::IsAsWritten(std::string_view text) { return AsWrittenCheck(text).Whole(); }

}  // namespace Engine

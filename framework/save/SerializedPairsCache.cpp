#include "framework/save/SerializedPairsCache.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string_view>

#include "framework/save/FieldJson.h"
#include "framework/save/ShortBytes.h"
#include "platform/core/JsonText.h"

namespace Brask {

namespace {
bool IsPlain(std::string_view text) { return FieldJson::SkipPlainAscii(text, 0) == text.size(); }

// Keys and values are a few dozen bytes at most: copied inline.
[[gnu::always_inline]] inline char* Put(char* to, std::string_view bytes) {
    ShortBytes::Copy(to, bytes.data(), bytes.size());
    return to + bytes.size();
}

constexpr std::string_view kHead = "{\"_serializedData\":[";
constexpr std::string_view kTail = "]}";
}  // namespace

void SerializedPairsCache::Reset() {
    _pieces.clear();
    _places.clear();
    _placeOf.Clear();
    _covered = 0;
    _dirtyPieces = 0;
    // Never 0, which stands for "not known".
    if (++_epoch == 0) _epoch = 1;
}

void SerializedPairsCache::Reserve(std::size_t pairs) {
    const std::size_t pieces = pairs / PairsPerPiece + 1;
    _pieces.reserve(pieces);
    _places.reserve(pieces);
    _placeOf.Reserve(pairs);
    // The texts of the pieces not made yet, written over once so their pages
    // are the process's before the first save-all's frame needs them (their
    // room is kept as room: a piece uses only its first bytes).
    // The texts' shared counts are made first, side by side, then their
    // room: every write reads and counts them all, and lying together they
    // share cache lines and pages instead of one of each per piece.
    const std::size_t wanted = std::min(pieces, SparePiecesKept);
    const std::size_t first = _spareTexts.size();
    for (std::size_t made = _pieces.size() + _spareTexts.size(); made < wanted; ++made)
        _spareTexts.push_back(std::make_shared<std::string>());
    for (std::size_t i = first; i < _spareTexts.size(); ++i) _spareTexts[i]->assign(SparePieceRoom, '\0');
}

std::shared_ptr<std::string> SerializedPairsCache::FreshText(std::size_t capacity) {
    if (!_spareTexts.empty()) {
        std::shared_ptr<std::string> text = std::move(_spareTexts.back());
        _spareTexts.pop_back();
        text->reserve(capacity);
        return text;
    }
    auto text = std::make_shared<std::string>();
    text->reserve(capacity);
    return text;
}

void SerializedPairsCache::Changed(const Dict::value_type& entry) {
    // Once every piece is to be rebuilt there is nothing to look up.
    if (_dirtyPieces == _pieces.size()) return;
    std::uint32_t place = 0;
    if (_placeOf.Find(&entry, place)) MarkPair(_pieces[place / PairsPerPiece], place % PairsPerPiece);
}

void SerializedPairsCache::LearnChanged(const Dict::value_type& entry, std::uint32_t& pair, std::uint32_t& epoch) {
    if (_dirtyPieces == _pieces.size()) return;
    std::uint32_t found = 0;
    if (!_placeOf.Find(&entry, found)) return;
    pair = found;
    epoch = _epoch;
    MarkPair(_pieces[found / PairsPerPiece], found % PairsPerPiece);
}

void SerializedPairsCache::Cover(const Dict& dict) {
    // Pairs are only ever appended: the new ones follow the last one covered.
    auto it = _covered == 0 ? dict.begin() : std::next(_last);
    if (it == dict.end()) return;
    _placeOf.Reserve(dict.size());
    const std::size_t known = _pieces.size();
    for (; it != dict.end(); ++it) {
        if (_pieces.empty() || _pieces.back().count == PairsPerPiece) {
            _pieces.emplace_back();
            ++_dirtyPieces;
        }
        Piece& piece = _pieces.back();
        MarkDirty(piece);
        if (IsPlain(it->first)) piece.plainKeys |= 1u << piece.count;
        piece.entries[piece.count++] = &*it;
        _placeOf.Insert(&*it, static_cast<std::uint32_t>(_covered));
        _last = it;
        ++_covered;
    }
    _places.resize(_pieces.size());
    // The new pieces' texts made together before any grows its room, so
    // their shared counts lie side by side (see Reserve).
    for (std::size_t i = known; i < _pieces.size(); ++i)
        if (!_pieces[i].text) _pieces[i].text = FreshText(0);
}

template <bool KeepPlaces>
void SerializedPairsCache::Serialise(Piece& piece, bool first, Places& places) {
    constexpr std::string_view open = "{\"_k\":\"", middle = "\",\"_v\":\"", close = "\"}";
    if (!piece.text || Engine::WriteParts::IsHeldElsewhere(piece.text)) {
        // A write still holds the bytes: they stay as handed.
        piece.text = FreshText(piece.text ? piece.text->capacity() : 0);
    }
    // Nearly every pair has a plain key and a value of printable ASCII (a
    // number, a flag, a record whose quotes take a backslash): it is written
    // in place into room for its worst case (every value byte escaped), its
    // value's bytes checked as they are copied. A pair that fails the check
    // is written again by the general escaper.
    std::string& text = *piece.text;
    // The room is grown only when a pair's worst case outgrows it: bytes past
    // the end are never zeroed again.
    const auto fit = [&text](std::size_t bytes) {
        if (text.size() < bytes) text.resize(std::max(bytes, text.capacity()));
    };
    std::size_t at = 0;  // where the next pair's bytes go
    if (!first) {
        fit(1);
        text[0] = ',';
        at = 1;
    }
    constexpr std::size_t EntriesAhead = 6, BytesAhead = 3;
    for (std::size_t i = 0; i < piece.count; ++i) {
        // The entries, then the key's and value's bytes once an entry has come in.
        if (i + EntriesAhead < piece.count) {
            const Dict::value_type* later = piece.entries[i + EntriesAhead];
            __builtin_prefetch(later);
            __builtin_prefetch(reinterpret_cast<const char*>(later) + sizeof *later - 1);
        }
        if (i + BytesAhead < piece.count) {
            __builtin_prefetch(piece.entries[i + BytesAhead]->first.data());
            __builtin_prefetch(piece.entries[i + BytesAhead]->second.data());
        }
        const Dict::value_type* it = piece.entries[i];
        fit(at + 1 + open.size() + it->first.size() + middle.size() + 2 * it->second.size() + close.size() +
            Engine::JsonText::EscapeSlack);
        char* to = text.data() + at;
        if ((piece.plainKeys & (1u << i)) != 0) {
            if (i != 0) *to++ = ',';
            to = Put(to, open);
            to = Put(to, it->first);
            to = Put(to, middle);
            char* const value = to - 1;  // its opening quote
            to = Engine::JsonText::TryPutPrintableEscaped(to, it->second);
            if (to != nullptr) {
                to = Put(to, close);
                at = static_cast<std::size_t>(to - text.data());
                if constexpr (KeepPlaces) {
                    places.valueAt[i] = static_cast<std::uint32_t>(value - text.data());
                    places.valueEnd[i] = static_cast<std::uint32_t>(at - 1);
                }
                continue;
            }
        }
        text.resize(at);
        text += i == 0 ? "{\"_k\":" : ",{\"_k\":";
        FieldJson::AppendString(text, it->first);
        text += ",\"_v\":";
        if constexpr (KeepPlaces) places.valueAt[i] = static_cast<std::uint32_t>(text.size());
        FieldJson::AppendString(text, it->second);
        if constexpr (KeepPlaces) places.valueEnd[i] = static_cast<std::uint32_t>(text.size());
        text += '}';
        at = text.size();
    }
    piece.size = at;
    piece.dirty = false;
    piece.changed = 0;
    piece.placesKnown = KeepPlaces;
}

namespace {
// Moves a few dozen bytes (the key and the marks between two values) whose
// ranges may overlap: every byte is read before any is written.
[[gnu::always_inline]] inline void MoveBytes(char* to, const char* from, std::size_t n) {
    if (n > 64) {
        std::memmove(to, from, n);
        return;
    }
    char bytes[64];
    ShortBytes::Copy(bytes, from, n);
    ShortBytes::Copy(to, bytes, n);
}
}  // namespace

bool SerializedPairsCache::Patch(Piece& piece, Places& places) {
    if (Engine::WriteParts::IsHeldElsewhere(piece.text)) return false;
    constexpr std::size_t Slack = Engine::JsonText::EscapeSlack;
    // Each changed value's new length, quotes included, and how far the bytes
    // after it move.
    std::array<std::uint32_t, PairsPerPiece> sizes{};
    std::array<std::ptrdiff_t, PairsPerPiece> shifts{};
    std::ptrdiff_t shift = 0;
    bool moves = false, grows = false;
    // The values are escaped first, one after another into the scratch text,
    // which tells their lengths.
    std::array<std::uint32_t, PairsPerPiece> escapedAt{};
    std::size_t used = 0;
    for (std::uint32_t pending = piece.changed; pending != 0; pending &= pending - 1) {
        const unsigned i = static_cast<unsigned>(std::countr_zero(pending));
        const std::string& value = piece.entries[i]->second;
        if (_scratch.size() < used + 2 * value.size() + Slack)
            _scratch.resize(std::max(used + 2 * value.size() + Slack, 2 * _scratch.size()));
        char* const from = _scratch.data() + used;
        char* const end = Engine::JsonText::TryPutPrintableEscaped(from, value);
        if (end == nullptr) return false;
        const std::size_t escaped = static_cast<std::size_t>(end - from);
        escapedAt[i] = static_cast<std::uint32_t>(used);
        used += escaped;
        sizes[i] = static_cast<std::uint32_t>(escaped + 2);
        shift += static_cast<std::ptrdiff_t>(sizes[i]) - static_cast<std::ptrdiff_t>(places.valueEnd[i] - places.valueAt[i]);
        shifts[i] = shift;
        moves |= shift != 0;
        grows |= shift > 0;
    }
    std::string& text = *piece.text;
    const std::size_t newSize = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(piece.size) + shift);
    const std::size_t room = std::max(piece.size, newSize);
    if (text.size() < room) text.resize(std::max(room, text.capacity()));
    char* const bytes = text.data();
    if (moves) {
        // The bytes after each changed value up to the next one move by the
        // shift there: those moving left are moved from the first on, those
        // moving right from the last on, so none is written over before it
        // has moved.
        const auto segment = [&piece, &places](unsigned i, std::uint32_t rest, std::size_t& from, std::size_t& to) {
            from = places.valueEnd[i];
            to = rest == 0 ? piece.size : places.valueAt[static_cast<unsigned>(std::countr_zero(rest))];
        };
        for (std::uint32_t pending = piece.changed; pending != 0; pending &= pending - 1) {
            const unsigned i = static_cast<unsigned>(std::countr_zero(pending));
            if (shifts[i] >= 0) continue;
            std::size_t from = 0, to = 0;
            segment(i, pending & (pending - 1), from, to);
            MoveBytes(bytes + static_cast<std::ptrdiff_t>(from) + shifts[i], bytes + from, to - from);
        }
        if (grows) {
            for (std::uint32_t pending = piece.changed; pending != 0;) {
                const unsigned i = 31u - static_cast<unsigned>(std::countl_zero(pending));
                pending &= ~(1u << i);
                if (shifts[i] <= 0) continue;
                std::size_t from = 0, to = 0;
                segment(i, piece.changed & ~((2u << i) - 1), from, to);
                MoveBytes(bytes + static_cast<std::ptrdiff_t>(from) + shifts[i], bytes + from, to - from);
            }
        }
    }
    // The values at their new places, and every pair's place moved.
    shift = 0;
    for (std::size_t i = 0; i < piece.count; ++i) {
        const std::uint32_t at = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(places.valueAt[i]) + shift);
        if ((piece.changed & (1u << i)) == 0) {
            places.valueAt[i] = at;
            places.valueEnd[i] = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(places.valueEnd[i]) + shift);
            continue;
        }
        shift = shifts[i];
        char* const to = bytes + at;
        const std::size_t size = sizes[i];
        ShortBytes::Copy(to + 1, _scratch.data() + escapedAt[i], size - 2);
        to[0] = '"';
        to[size - 1] = '"';
        places.valueAt[i] = at;
        places.valueEnd[i] = at + static_cast<std::uint32_t>(size);
    }
    piece.size = newSize;
    piece.changed = 0;
    return true;
}

std::size_t SerializedPairsCache::Rebuild() {
    _lastRebuilt = 0;
    _lastPatched = 0;
    std::size_t size = kHead.size() + kTail.size();
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        // Whether a write holds a piece is read from its text's count, which
        // lies apart from the pieces' list: fetched a few pieces ahead.
        constexpr std::size_t Ahead = 2;
        if (i + Ahead < _pieces.size()) __builtin_prefetch(_pieces[i + Ahead].text.get());
        Piece& piece = _pieces[i];
        if (piece.dirty) {
            // The next piece's first entries, which its own look-ahead starts past.
            if (i + 1 < _pieces.size() && _pieces[i + 1].dirty) {
                const Piece& next = _pieces[i + 1];
                for (std::size_t k = 0; k < std::min<std::size_t>(next.count, 6); ++k) {
                    __builtin_prefetch(next.entries[k]);
                    __builtin_prefetch(reinterpret_cast<const char*>(next.entries[k]) + sizeof *next.entries[k] - 1);
                }
            }
            Serialise<true>(piece, i == 0, _places[i]);
            ++_lastRebuilt;
        } else if (piece.changed != 0) {
            if (static_cast<std::size_t>(std::popcount(piece.changed)) > PatchedPairsAtMost)
                Serialise<false>(piece, i == 0, _places[i]);
            else if (piece.placesKnown && Patch(piece, _places[i]))
                ++_lastPatched;
            else
                Serialise<true>(piece, i == 0, _places[i]);
            ++_lastRebuilt;
        }
        size += piece.size;
    }
    _dirtyPieces = 0;
    return size;
}

void SerializedPairsCache::Append(const Dict& dict, std::string& out) {
    // Something the pieces cannot follow (pairs removed behind them): start over.
    if (dict.size() < _covered) Reset();
    Cover(dict);
    const std::size_t size = out.size() + Rebuild();
    // Room to spare: a document a few bytes longer than the last (a grown
    // counter) then fits the same buffer next time.
    if (out.capacity() < size) out.reserve(size + size / 16);
    out += kHead;
    for (const Piece& piece : _pieces) out.append(piece.text->data(), piece.size);
    out += kTail;
}

void SerializedPairsCache::AppendParts(const Dict& dict, Engine::WriteParts& parts) {
    if (dict.size() < _covered) Reset();
    Cover(dict);
    Rebuild();
    parts.Reserve(_pieces.size() + 2);
    parts.AddConstant(kHead);
    for (const Piece& piece : _pieces) parts.Add(piece.text, piece.size);
    parts.AddConstant(kTail);
}

}  // namespace Brask

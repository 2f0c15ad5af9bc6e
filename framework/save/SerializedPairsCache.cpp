#include "framework/save/SerializedPairsCache.h"

#include <iterator>
#include <string_view>

#include "framework/save/FieldJson.h"

namespace Brask {

namespace {
constexpr std::string_view kHead = "{\"_serializedData\":[";
constexpr std::string_view kTail = "]}";
}  // namespace

void SerializedPairsCache::Reset() {
    _pieces.clear();
    _pieceOf.clear();
    _covered = 0;
    _dirtyPieces = 0;
}

void SerializedPairsCache::MarkDirty(Piece& piece) {
    if (piece.dirty) return;
    piece.dirty = true;
    ++_dirtyPieces;
}

void SerializedPairsCache::Changed(const Dict::value_type& entry) {
    // Once every piece is to be rebuilt there is nothing to look up.
    if (_dirtyPieces == _pieces.size()) return;
    auto found = _pieceOf.find(&entry);
    if (found != _pieceOf.end()) MarkDirty(_pieces[found->second]);
}

void SerializedPairsCache::Cover(const Dict& dict) {
    // Pairs are only ever appended: the new ones follow the last one covered.
    auto it = _covered == 0 ? dict.begin() : std::next(_last);
    if (it == dict.end()) return;
    _pieceOf.reserve(dict.size());
    for (; it != dict.end(); ++it) {
        if (_pieces.empty() || _pieces.back().count == PairsPerPiece) {
            _pieces.emplace_back();
            _pieces.back().first = it;
            ++_dirtyPieces;
        }
        Piece& piece = _pieces.back();
        MarkDirty(piece);
        ++piece.count;
        _pieceOf.emplace(&*it, static_cast<std::uint32_t>(_pieces.size() - 1));
        _last = it;
        ++_covered;
    }
}

void SerializedPairsCache::Serialise(Piece& piece) {
    piece.text.clear();
    auto it = piece.first;
    for (std::size_t i = 0; i < piece.count; ++i, ++it) {
        piece.text += i == 0 ? "{\"_k\":" : ",{\"_k\":";
        FieldJson::AppendString(piece.text, it->first);
        piece.text += ",\"_v\":";
        FieldJson::AppendString(piece.text, it->second);
        piece.text += '}';
    }
    piece.dirty = false;
}

void SerializedPairsCache::Append(const Dict& dict, std::string& out) {
    // Something the pieces cannot follow (pairs removed behind them): start over.
    if (dict.size() < _covered) Reset();
    Cover(dict);
    _lastRebuilt = 0;
    std::size_t size = out.size() + kHead.size() + kTail.size() + _pieces.size();
    for (Piece& piece : _pieces) {
        if (piece.dirty) {
            Serialise(piece);
            ++_lastRebuilt;
        }
        size += piece.text.size();
    }
    _dirtyPieces = 0;
    out.reserve(size);
    out += kHead;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        if (i > 0) out += ',';
        out += _pieces[i].text;
    }
    out += kTail;
}

}  // namespace Brask

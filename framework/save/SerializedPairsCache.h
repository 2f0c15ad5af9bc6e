#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/save/EntryIndex.h"
#include "platform/core/OrderedMap.h"
#include "platform/io/WriteParts.h"

namespace Brask {

// The save document's text kept in pieces of a few dozen pairs, so a write
// serialises again only the pieces whose pairs changed since the last one and
// copies the rest. The map it follows may only grow at its end or be emptied
// (then Reset); a value changed in place is reported through Changed.
class SerializedPairsCache {
public:
    using Dict = Engine::OrderedMap<std::string, std::string>;
    // A piece is a part of the write: fewer, larger ones cost the writer's
    // thread less (each is a gathered-write segment and a shared count it
    // lets go), while a changed value rebuilds a few more pairs.
    static constexpr std::size_t PairsPerPiece = 32;
    // A piece with more changed values than this is serialised whole: its
    // text is then written in one stream instead of moved about in place.
    static constexpr std::size_t PatchedPairsAtMost = 8;

    // Forgets every piece: the next Append serialises every pair.
    void Reset();
    // Room for the pieces of `pairs` pairs, so covering them does not grow the
    // lists, and their texts made (up to SparePiecesKept of them), so the
    // first write of a new game's pairs finds its buffers made and touched.
    void Reserve(std::size_t pairs);
    // Texts for 4,096 pairs, 128 bytes of room a pair.
    static constexpr std::size_t SparePiecesKept = 4096 / PairsPerPiece;
    static constexpr std::size_t SparePieceRoom = 128 * PairsPerPiece;
    // The entry's value changed in place. An entry the pieces do not cover yet
    // is serialised by the next Append anyway. Only the changed pairs' values
    // are written again into their piece's text, the rest of it kept.
    void Changed(const Dict::value_type& entry);
    // The same for a caller that keeps where the entry is: `pair` (the
    // entry's place in the document) and `epoch` are filled once the entry
    // is found, and later calls with them need no lookup. An epoch of 0 is
    // not known yet.
    // Inline: a save-all of changed values marks a pair for each of them.
    void Changed(const Dict::value_type& entry, std::uint32_t& pair, std::uint32_t& epoch) {
        if (epoch == _epoch && pair / PairsPerPiece < _pieces.size()) {
            MarkPair(_pieces[pair / PairsPerPiece], pair % PairsPerPiece);
            return;
        }
        LearnChanged(entry, pair, epoch);
    }
    // Appends {"_serializedData":[{"_k":..,"_v":..},...]} of `dict` to `out`:
    // the same bytes as SerializableData::AppendJson.
    void Append(const Dict& dict, std::string& out);
    // The same bytes as parts sharing the pieces, for the file writer: nothing
    // is joined. A piece the writer still holds when its pairs change is
    // built anew, so a handed document never changes.
    void AppendParts(const Dict& dict, Engine::WriteParts& parts);

    // Pieces serialised again by the last Append, wholly or only their
    // changed values (for tests and benchmarks).
    std::size_t LastRebuiltPieces() const { return _lastRebuilt; }
    // Of those, the pieces that kept their text but the changed values.
    std::size_t LastPatchedPieces() const { return _lastPatched; }

private:
    struct Piece {
        // The pairs' entries: read from one array, not by walking the map.
        std::array<const Dict::value_type*, PairsPerPiece> entries{};
        std::size_t count = 0;
        std::uint32_t plainKeys = 0;  // bit i: entry i's key needs no escape (keys never change)
        static_assert(PairsPerPiece <= 32, "a bit of plainKeys for each pair");
        // The pairs joined by ",", after a "," unless it is the first piece,
        // in the text's first `size` bytes; shared with the writes that hold
        // it. The rest is room kept for the next rebuild, written over
        // without being zeroed first.
        std::shared_ptr<std::string> text;
        std::size_t size = 0;
        // bit i: entry i's value changed since the text was made.
        std::uint32_t changed = 0;
        bool dirty = true;  // every pair is to be written again
        bool placesKnown = false;  // its Places are those of its text
    };
    // Where each pair's value lies in a piece's text, from its opening quote
    // to just past its closing one: kept apart from the pieces, and only for
    // a piece written whole with few changes (a save that changes many
    // values of a piece serialises it whole every time).
    struct Places {
        std::array<std::uint32_t, PairsPerPiece> valueAt{};
        std::array<std::uint32_t, PairsPerPiece> valueEnd{};
    };

    void Cover(const Dict& dict);
    void MarkDirty(Piece& piece) {
        if (piece.dirty) return;
        piece.dirty = true;
        ++_dirtyPieces;
    }
    void MarkPair(Piece& piece, std::size_t slot) { piece.changed |= 1u << slot; }
    // Changed for an entry whose place is not known yet: found and learnt.
    void LearnChanged(const Dict::value_type& entry, std::uint32_t& pair, std::uint32_t& epoch);
    // Serialises the dirty pieces again and the changed values of the
    // others; answers the document's size.
    std::size_t Rebuild();
    // Out of line: its copies stay inline in it.
    template <bool KeepPlaces>
    [[gnu::noinline]] void Serialise(Piece& piece, bool first, Places& places);
    // Writes the changed values into the piece's text, the bytes between them
    // moved in place where a value's length changed. False when a value needs
    // the general escaper or a write holds the text: then the piece is
    // serialised whole.
    bool Patch(Piece& piece, Places& places);
    // A made text for a piece: a spare one while any is left.
    std::shared_ptr<std::string> FreshText(std::size_t capacity);

    std::vector<Piece> _pieces;
    std::vector<Places> _places;  // one for each piece
    std::vector<std::shared_ptr<std::string>> _spareTexts;
    std::string _scratch;  // a patched piece's changed values, escaped
    EntryIndex _placeOf;  // entry address to its place in the document
    Dict::const_iterator _last;  // the last pair covered (valid when _covered > 0)
    std::size_t _covered = 0;
    std::size_t _dirtyPieces = 0;
    std::size_t _lastRebuilt = 0;
    std::size_t _lastPatched = 0;
    // Moves on at each Reset: a place learnt before it is stale.
    std::uint32_t _epoch = 1;
};

}  // namespace Brask

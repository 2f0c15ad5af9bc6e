#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/save/FieldJson.h"
#include "framework/save/LocalSaveCombined.h"
#include "framework/save/SerializableData.h"
#include "framework/save/SerializedPairsCache.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/WriteParts.h"
#include "tests/support/ScopedDataFolder.h"

namespace SerializedPairsCacheTestsLocal {

using Brask::SerializedPairsCache;
using Dict = SerializedPairsCache::Dict;

constexpr int P = static_cast<int>(SerializedPairsCache::PairsPerPiece);
constexpr std::size_t PiecesOf(int pairs) { return static_cast<std::size_t>((pairs + P - 1) / P); }

std::string Key(int i) { return "Destructible_10_" + std::to_string(i); }

void Fill(Dict& dict, int from, int to) {
    for (int i = from; i < to; ++i) dict.insert(Key(i), std::to_string(i * 31));
}

// What the whole map serialises to, without any cache.
std::string Plain(const Dict& dict) {
    Brask::SerializableData data;
    data.Dict = dict;
    return data.ToJson();
}

// The bytes of a write handed over in parts, the parts let go after.
std::string WrittenInParts(SerializedPairsCache& cache, const Dict& dict) {
    Engine::WriteParts parts;
    cache.AppendParts(dict, parts);
    std::string bytes;
    parts.AppendTo(bytes);
    return bytes;
}

void Set(Dict& dict, SerializedPairsCache& cache, int i, const std::string& value) {
    auto it = dict.find(Key(i));
    it->second = value;
    cache.Changed(*it);
}

struct CacheCase {
    const char* name;
    int pairs;                                           // in the map at the first write
    std::function<void(Dict&, SerializedPairsCache&)> change;  // between the two writes
    std::size_t rebuilt;                                 // pieces serialised by the second
};

class SerializedPairsCacheCases : public testing::TestWithParam<CacheCase> {};

TEST_P(SerializedPairsCacheCases, TheSecondWriteHasTheMapsBytesAndRebuildsOnlyWhatChanged) {
    const CacheCase& c = GetParam();
    Dict dict;
    Fill(dict, 0, c.pairs);
    SerializedPairsCache cache;
    // The first write in parts (as the store hands it over), the second joined.
    ASSERT_EQ(WrittenInParts(cache, dict), Plain(dict));

    c.change(dict, cache);
    std::string second = "kept|";  // appends after what the buffer holds
    cache.Append(dict, second);
    EXPECT_EQ(second, "kept|" + Plain(dict));
    EXPECT_EQ(cache.LastRebuiltPieces(), c.rebuilt);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, SerializedPairsCacheCases,
    testing::Values(
        CacheCase{"NothingChanged", 100, [](Dict&, SerializedPairsCache&) {}, 0},
        CacheCase{"OneValueChanged", 100, [](Dict& d, SerializedPairsCache& c) { Set(d, c, 40, "changed"); }, 1},
        CacheCase{"TwoValuesOfOnePieceChanged", 100,
                  [](Dict& d, SerializedPairsCache& c) {
                      Set(d, c, P, "a");
                      Set(d, c, 2 * P - 1, "b");
                  },
                  1},
        CacheCase{"FirstAndLastPairsChanged", 100,
                  [](Dict& d, SerializedPairsCache& c) {
                      Set(d, c, 0, "first");
                      Set(d, c, 99, "last");
                  },
                  2},
        CacheCase{"EveryValueChanged", 100,
                  [](Dict& d, SerializedPairsCache& c) {
                      for (int i = 0; i < 100; ++i) Set(d, c, i, "v" + std::to_string(i));
                  },
                  PiecesOf(100)},
        // A rebuilt piece keeps its room: a shorter text must leave none of the longer one's bytes.
        CacheCase{"EveryValueShortened", 3 * P + 5,
                  [](Dict& d, SerializedPairsCache& c) {
                      for (int i = 0; i < 3 * P + 5; ++i) Set(d, c, i, i % 2 == 0 ? "" : "7");
                  },
                  PiecesOf(3 * P + 5)},
        CacheCase{"PairsAppendedFillTheLastPieceThenANewOne", P + P / 4,
                  [](Dict& d, SerializedPairsCache&) { Fill(d, P + P / 4, 2 * P + P / 2); }, 2},
        CacheCase{"PairsAppendedAfterAFullPiece", P, [](Dict& d, SerializedPairsCache&) { Fill(d, P, P + 1); }, 1},
        // The index of entries to pieces grows with the map: old and new entries are found after it grew.
        CacheCase{"ValuesFoundAgainAfterTheMapGrewFiftyfold", 100,
                  [](Dict& d, SerializedPairsCache& c) {
                      Fill(d, 100, 5000);
                      std::string grown;
                      c.Append(d, grown);
                      Set(d, c, 40, "early");
                      Set(d, c, 4000, "late");
                      Set(d, c, 4001, "late too");
                  },
                  2},
        CacheCase{"PairsAddedToAnEmptyMap", 0, [](Dict& d, SerializedPairsCache&) { Fill(d, 0, 5); }, 1},
        CacheCase{"EmptiedAndRefilledAfterAReset", 50,
                  [](Dict& d, SerializedPairsCache& c) {
                      d.clear();
                      c.Reset();
                      Fill(d, 100, 110);
                  },
                  1},
        CacheCase{"PairsRemovedWithoutAResetStartOver", 70,
                  [](Dict& d, SerializedPairsCache&) {
                      d.erase(Key(3));
                      d.erase(Key(65));
                  },
                  PiecesOf(68)},
        CacheCase{"TextsThatNeedEscapes", 10,
                  [](Dict& d, SerializedPairsCache& c) {
                      Set(d, c, 2, "say \"hi\"\\\n\t\x01 caf\xC3\xA9 \xFF");
                      d.insert("key \"quoted\" \xE2\x82\xAC", "");
                  },
                  1}),
    [](const testing::TestParamInfo<CacheCase>& info) { return std::string(info.param.name); });

// A write on its way holds the pieces: a change after it was handed over
// builds new pieces and leaves the handed bytes as they were; once the write
// let them go, a piece is built again in its own storage.
TEST(SerializedPairsCacheTest, APieceAWriteStillHoldsStaysAsHandedAndIsReusedOnceLetGo) {
    Dict dict;
    Fill(dict, 0, 3 * P);
    SerializedPairsCache cache;
    Engine::WriteParts held;
    cache.AppendParts(dict, held);
    const std::string before = Plain(dict);

    Set(dict, cache, P + 1, "changed while written");
    Engine::WriteParts next;
    cache.AppendParts(dict, next);
    std::string heldBytes, nextBytes;
    held.AppendTo(heldBytes);
    next.AppendTo(nextBytes);
    EXPECT_EQ(heldBytes, before);
    EXPECT_EQ(nextBytes, Plain(dict));
    EXPECT_EQ(cache.LastRebuiltPieces(), 1u);
    ASSERT_EQ(next.Views().size(), held.Views().size());
    // Head, then the pieces: only the changed one lives elsewhere.
    EXPECT_EQ(next.Views()[1].data(), held.Views()[1].data());
    EXPECT_NE(next.Views()[2].data(), held.Views()[2].data());

    held.Clear();
    const char* storage = next.Views()[2].data();
    next.Clear();
    Set(dict, cache, P + 1, "changed while WRITTEN");  // as long as before: the room fits
    Engine::WriteParts again;
    cache.AppendParts(dict, again);
    std::string againBytes;
    again.AppendTo(againBytes);
    EXPECT_EQ(againBytes, Plain(dict));
    EXPECT_EQ(again.Views()[2].data(), storage) << "a piece nobody else holds is rebuilt in place";
}

// A piece's text is rebuilt in the room it keeps: a write in parts gets only
// the text's bytes, whether it shrank, grew past the room or came back.
TEST(SerializedPairsCacheTest, APieceRebuiltInItsRoomHandsOnlyItsTextToTheWriter) {
    Dict dict;
    Fill(dict, 0, 3 * P);
    SerializedPairsCache cache;
    const std::vector<std::string> rounds = {std::string(300, 'L'), "s", "", std::string(5000, 'G'), "back"};
    for (const std::string& value : rounds) {
        SCOPED_TRACE(value.size());
        for (int i = P; i < 3 * P; i += 3) Set(dict, cache, i, value);
        Engine::WriteParts parts;
        cache.AppendParts(dict, parts);
        std::string bytes;
        parts.AppendTo(bytes);
        EXPECT_EQ(bytes, Plain(dict));
        EXPECT_EQ(parts.Size(), bytes.size());
        std::string joined;
        cache.Append(dict, joined);
        EXPECT_EQ(joined, Plain(dict));
    }
}

// A caller keeps the place its entry was found at: later changes go straight
// to its piece, and a place learnt before the pieces started over is not
// followed (it would rebuild the wrong piece and leave the change unwritten).
TEST(SerializedPairsCacheTest, ALearntPlaceIsUsedUntilThePiecesStartOver) {
    Dict dict;
    Fill(dict, 0, 5 * P);
    SerializedPairsCache cache;
    std::string out;
    cache.Append(dict, out);
    std::uint32_t pair = 0, epoch = 0;
    auto change = [&](const std::string& value) {
        auto it = dict.find(Key(4 * P));
        it->second = value;
        cache.Changed(*it, pair, epoch);
        out.clear();
        cache.Append(dict, out);
        EXPECT_EQ(out, Plain(dict)) << value;
        EXPECT_EQ(cache.LastRebuiltPieces(), 1u) << value;
    };
    change("found by its entry");
    EXPECT_NE(epoch, 0u);
    EXPECT_EQ(pair, 4u * P);
    change("through the learnt place");
    EXPECT_EQ(pair, 4u * P);

    // One pair fewer in front: the pieces start over and the entry now lies in piece 3.
    dict.erase(Key(0));
    cache.Append(dict, out);
    change("after the pieces started over");
    EXPECT_EQ(pair, 4u * P - 1);
}

// Changed values are written into their piece's text, the rest of it kept:
// in place while a value keeps its length, with the pairs after it moved
// when it does not. Each round's write must be the map's document, so a
// value's place kept from a round before (moved by a longer or shorter value
// in front of it) is checked by the rounds after.
struct PatchRound {
    std::vector<std::pair<int, std::string>> values;  // pair number, new value
    std::size_t patched;                              // pieces written by their changed values only
    int added = 0;                                    // pairs appended after the changes
};
struct PatchCase {
    const char* name;
    int pairs;
    std::vector<PatchRound> rounds;
};

class SerializedPairsCachePatches : public testing::TestWithParam<PatchCase> {};

TEST_P(SerializedPairsCachePatches, EveryWriteIsTheMapsDocument) {
    const PatchCase& c = GetParam();
    Dict dict;
    Fill(dict, 0, c.pairs);
    SerializedPairsCache cache;
    ASSERT_EQ(WrittenInParts(cache, dict), Plain(dict));
    int next = c.pairs;
    for (std::size_t round = 0; round < c.rounds.size(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const PatchRound& r = c.rounds[round];
        for (const auto& [pair, value] : r.values) Set(dict, cache, pair, value);
        Fill(dict, next, next + r.added);
        next += r.added;
        EXPECT_EQ(WrittenInParts(cache, dict), Plain(dict));
        EXPECT_EQ(cache.LastPatchedPieces(), r.patched);
        std::string joined;
        cache.Append(dict, joined);
        EXPECT_EQ(joined, Plain(dict));
        EXPECT_EQ(cache.LastRebuiltPieces(), 0u) << "nothing changed since";
    }
}

// Key(i)'s first value is i * 31: Key(1) holds "31", Key(5) "155".
INSTANTIATE_TEST_SUITE_P(
    Values, SerializedPairsCachePatches,
    testing::Values(
        PatchCase{"KeepsItsLength", 3 * P, {{{{5, "551"}, {P + 3, "xyz"}}, 2}, {{{6, "186"}}, 1}}},
        PatchCase{"GrowsThenAPairAfterItChanges",
                  2 * P,
                  {{{{3, "a value much longer than before"}}, 1},
                   {{{10, "31"}}, 1},
                   {{{P - 1, "the last pair of the piece"}, {4, "4"}}, 1}}},
        PatchCase{"ShrinksThenTheFirstAndLastPairsChange",
                  P,
                  {{{{2, ""}}, 1}, {{{0, "first"}, {P - 1, "x"}}, 1}, {{{1, "12345678901234567890"}}, 1}}},
        PatchCase{"ChangedAndChangedBack", P, {{{{7, "another"}}, 1}, {{{7, "217"}}, 1}, {{{7, "217"}}, 1}}},
        // A pair at each side of a piece's edge, in the same round and apart.
        PatchCase{"AcrossAPieceBoundary",
                  3 * P,
                  {{{{P - 1, "end of the first"}, {P, "start of the second"}}, 2},
                   {{{P - 1, "e"}, {P + 1, "after the start"}}, 2},
                   {{{2 * P - 1, "1"}, {2 * P, "22"}}, 2}}},
        PatchCase{"ManyLengthsInOnePiece",
                  P,
                  {{{{0, "a"}, {1, "bbbbbbbbbbbbbbbbbbbb"}, {2, ""}, {5, "ccc"}, {30, "d"}, {31, "eeeeeeeeeeee"}}, 1},
                   {{{0, "aaaaaaaaaaaa"}, {1, "b"}, {31, "e"}}, 1}}},
        // A piece with many changed values is serialised whole, one with a few patched; after
        // the whole one its values' places are learnt by serialising it once more.
        PatchCase{"ManyChangedValuesInOnePiece",
                  2 * P,
                  {{{{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}, {6, "g"}, {7, "h"}, {8, "i"}, {P, "j"}}, 1},
                   {{{0, "aa"}, {1, "bb"}, {2, "cc"}, {3, "dd"}, {4, "ee"}, {5, "ff"}, {6, "gg"}, {7, "hh"}}, 0},
                   {{{3, "ddd"}, {9, "j"}}, 1}}},
        // Pairs appended to the last piece serialise it whole; the others are patched.
        PatchCase{"AKeyAddedBesideAChange", P + 3, {{{{2, "two"}, {P + 1, "in the last piece"}}, 1, 4}, {{{P + 5, "new one"}}, 1}}},
        // A record's quotes take a backslash each: one with as many is written in place.
        PatchCase{"RecordsWithQuotes",
                  P,
                  {{{{3, R"({"id":"3","state":2})"}}, 1},
                   {{{3, R"({"id":"3","state":3})"}}, 1},
                   {{{3, R"({"id":"3","state":10})"}}, 1}}},
        // The same length with more quotes: its escaped form is longer, and the pairs after it move.
        PatchCase{"SameLengthMoreEscapes", P, {{{{9, "abcdefgh"}}, 1}, {{{9, "\"a\"b\"c\"d"}, {10, "x"}}, 1}, {{{10, "y"}}, 1}}},
        // A text only the general escaper writes (non-ASCII, a control) serialises its piece whole.
        PatchCase{"NeedsTheGeneralEscaper",
                  2 * P,
                  {{{{4, "caf\xC3\xA9"}, {P + 4, "plain"}}, 1},
                   {{{4, "tab\there"}}, 0},
                   {{{4, "plain again"}, {5, "x"}}, 1}}}),
    [](const testing::TestParamInfo<PatchCase>& info) { return std::string(info.param.name); });

// A piece a write still holds is not patched: its change is written whole
// into another text, the held bytes stay as handed, and later changes of any
// length give the whole document again.
TEST(SerializedPairsCacheTest, APatchedPieceLeavesAHeldWriteAsHanded) {
    Dict dict;
    Fill(dict, 0, 2 * P);
    SerializedPairsCache cache;
    std::string out;
    cache.Append(dict, out);
    Set(dict, cache, 3, "a longer value than the first");
    Engine::WriteParts held;
    cache.AppendParts(dict, held);
    const std::string handed = Plain(dict);
    EXPECT_EQ(cache.LastPatchedPieces(), 1u);
    for (const char* value : {"same length value as the first", "short", "x"}) {
        Set(dict, cache, 3, value);
        Set(dict, cache, 20, value);
        out.clear();
        cache.Append(dict, out);
        EXPECT_EQ(out, Plain(dict)) << value;
    }
    std::string heldBytes;
    held.AppendTo(heldBytes);
    EXPECT_EQ(heldBytes, handed);
}

// Room reserved ahead (texts made before the pairs come) changes no byte,
// whether the pairs fit it, pass it or pass the texts kept.
TEST(SerializedPairsCacheTest, ReservedRoomWritesTheSameBytesAsNone) {
    const int kept = static_cast<int>(SerializedPairsCache::SparePiecesKept);
    for (const int reserved : {0, 5, 3 * P, (kept + 2) * P}) {
        for (const int pairs : {0, 1, 3 * P + 2, (kept + 3) * P}) {
            SCOPED_TRACE(std::to_string(reserved) + " reserved, " + std::to_string(pairs) + " pairs");
            Dict dict;
            SerializedPairsCache cache;
            cache.Reserve(static_cast<std::size_t>(reserved));
            cache.Reserve(static_cast<std::size_t>(reserved / 2));  // a smaller ask makes nothing more
            Fill(dict, 0, pairs / 2);
            Engine::WriteParts first;
            cache.AppendParts(dict, first);
            std::string firstBytes;
            first.AppendTo(firstBytes);
            EXPECT_EQ(firstBytes, Plain(dict));

            cache.Reserve(static_cast<std::size_t>(pairs));  // topped up with pieces made
            Fill(dict, pairs / 2, pairs);
            if (pairs > 0) Set(dict, cache, 0, "changed while the first write holds it");
            Engine::WriteParts second;
            cache.AppendParts(dict, second);
            std::string secondBytes;
            second.AppendTo(secondBytes);
            EXPECT_EQ(secondBytes, Plain(dict));
        }
    }
}

TEST(SerializedPairsCacheTest, AnEmptyMapIsAnEmptyList) {
    Dict dict;
    SerializedPairsCache cache;
    std::string out;
    cache.Append(dict, out);
    EXPECT_EQ(out, R"({"_serializedData":[]})");
}

// Which keys need no escape is kept a bit per pair of a piece: a key that
// needs one must be escaped in every place of a piece, the last included,
// and its neighbours written plainly.
TEST(SerializedPairsCacheTest, AKeyThatNeedsEscapesIsEscapedInEveryPlaceOfItsPiece) {
    for (int place = 0; place < 2 * P; ++place) {
        SCOPED_TRACE("place " + std::to_string(place));
        Dict dict;
        for (int i = 0; i < 2 * P + 3; ++i)
            dict.insert(i == place ? "key \"quoted\"\n" + std::to_string(i) : Key(i), std::to_string(i * 7));
        SerializedPairsCache cache;
        EXPECT_EQ(WrittenInParts(cache, dict), Plain(dict));
        // Rebuilt after a change, from the kept bits.
        auto it = dict.begin();
        for (int i = 0; i < place; ++i) ++it;
        it->second = "changed";
        cache.Changed(*it);
        std::string again;
        cache.Append(dict, again);
        EXPECT_EQ(again, Plain(dict));
    }
}

// The word-at-a-time scans must see a byte that needs escaping wherever it
// falls in an eight-byte word.
TEST(FieldJsonWordScanTest, ASpecialByteAtEveryOffsetReadsBackAsTheSameText) {
    const std::vector<std::string> specials = {"\"", "\\", "\n", "\x1F", "\x7F", "\xC3\xA9", "\xE2\x82\xAC",
                                               "\xF0\x9F\x98\x80"};
    for (const std::string& special : specials) {
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text(20, 'a');
            text.insert(at, special);
            std::string json;
            Brask::FieldJson::AppendString(json, text);
            EXPECT_EQ(nlohmann::json::parse(json).get<std::string>(), text) << "offset " << at;
            EXPECT_TRUE(Brask::FieldJson::IsValidUtf8(text)) << "offset " << at;
        }
    }
}

TEST(FieldJsonWordScanTest, AnInvalidByteAtEveryOffsetIsFoundAndReplaced) {
    for (const char* bad : {"\xFF", "\xC3", "\xED\xA0\x80", "\xC0\xAF"}) {
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text(20, 'a');
            text.insert(at, bad);
            EXPECT_FALSE(Brask::FieldJson::IsValidUtf8(text)) << "offset " << at;
            std::string json;
            Brask::FieldJson::AppendString(json, text);
            const std::string read = nlohmann::json::parse(json).get<std::string>();
            EXPECT_NE(read.find("\xEF\xBF\xBD"), std::string::npos) << "offset " << at;
            EXPECT_EQ(read.substr(0, at), std::string(at, 'a'));
        }
    }
}

// The store writes through the pieces: every file it writes is its map's document.
TEST(LocalSaveCombinedPiecesTest, EveryWriteHoldsTheWholeMapAfterChangesClearsAndReplacements) {
    Tests::ScopedDataFolder folder;
    Brask::LocalSaveCombined save;
    const auto group = Brask::DataGroupKey::None;
    auto written = [&] {
        save.WriteOnDiskAndWait();
        return Engine::File::ReadAllText(save.GetSavePath());
    };
    for (int i = 0; i < 80; ++i) save.SetString(group, Key(i), std::to_string(i));
    EXPECT_EQ(written(), save.RawData().ToJson());

    save.SetString(group, Key(5), "five");
    save.SetString(group, Key(79), "last");
    save.SetString(group, Key(200), "new");
    save.SetString(group, Key(6), "6");  // the same value again
    EXPECT_EQ(written(), save.RawData().ToJson());
    EXPECT_EQ(save.GetString(group, Key(5), ""), "five");

    save.DeleteAll();
    save.SetString(group, "only", "one");
    EXPECT_EQ(written(), R"({"_serializedData":[{"_k":"only","_v":"one"}]})");

    Dict replacement;
    Fill(replacement, 300, 340);
    save.ReplaceData(replacement);
    save.SetString(group, Key(301), "changed");
    EXPECT_EQ(written(), save.RawData().ToJson());
    EXPECT_EQ(save.RawData().Dict.size(), 40u);

    // Keys set out of the store's order are found too.
    for (int i = 339; i >= 300; i -= 3) save.SetString(group, Key(i), "back");
    EXPECT_EQ(written(), save.RawData().ToJson());
    EXPECT_EQ(save.RawData().Dict.size(), 40u);
    Brask::LocalSaveCombined reread;
    EXPECT_EQ(reread.GetString(group, Key(300), ""), "back");
}

// Hints learn their entry's piece at the first change after a write: every
// later write through them still holds the whole map, after the store was
// emptied too.
TEST(LocalSaveCombinedPiecesTest, ValuesStoredThroughHintsAreInEveryWrite) {
    Tests::ScopedDataFolder folder;
    Brask::LocalSaveCombined save;
    std::vector<Brask::SavedEntryHint> hints(80);
    auto store = [&](int step, const std::string& value) {
        for (int i = 0; i < 80; i += step)
            save.SetNumberText(Key(i), value + std::to_string(i), hints[static_cast<std::size_t>(i)]);
    };
    auto written = [&] {
        save.WriteOnDiskAndWait();
        return Engine::File::ReadAllText(save.GetSavePath());
    };
    store(1, "");
    EXPECT_EQ(written(), save.RawData().ToJson());
    for (const char* round : {"first", "second", "third"}) {
        store(7, round);
        EXPECT_EQ(written(), save.RawData().ToJson()) << round;
    }
    EXPECT_EQ(save.GetString(Brask::DataGroupKey::None, Key(77), ""), "third77");
    save.DeleteAll();
    store(3, "refilled");
    EXPECT_EQ(written(), save.RawData().ToJson());
    EXPECT_EQ(save.RawData().Dict.size(), 27u);
}

}  // namespace SerializedPairsCacheTestsLocal

// A hint remembers where the store keeps a value. A stale one (the store was
// emptied, replaced or is another store) must be looked up again, never
// followed: under the sanitizers a followed stale hint is a use after free.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/save/LocalSaveCombined.h"
#include "platform/core/Log.h"
#include "platform/io/FileWriter.h"
#include "tests/support/ScopedDataFolder.h"

namespace SavedEntryHintTestsLocal {

using Brask::DataGroupKey;
using Brask::LocalSaveCombined;
using Brask::SavedEntryHint;

std::string Stored(const LocalSaveCombined& store, const std::string& key) {
    return store.GetString(DataGroupKey::None, key, "<absent>");
}

struct StaleCase {
    const char* name;
    // Makes the hint of "Units" stale, or leaves it good; answers the store to use next.
    std::function<LocalSaveCombined&(std::unique_ptr<LocalSaveCombined>&)> act;
    std::string otherAfter;  // "Other" in the store the next set goes to
};

class SavedEntryHintStale : public ::testing::TestWithParam<StaleCase> {
protected:
    Tests::ScopedDataFolder folder;
};

TEST_P(SavedEntryHintStale, TheValueLandsInTheStoreInUseAndTheFileHoldsIt) {
    auto store = std::make_unique<LocalSaveCombined>();
    SavedEntryHint hint;
    store->SetString("Units", "1", hint);
    store->SetString(DataGroupKey::None, "Other", "kept");
    store->SetString("Units", "2", hint);  // through the hint
    EXPECT_EQ(Stored(*store, "Units"), "2");

    LocalSaveCombined& now = GetParam().act(store);
    now.SetString("Units", "3", hint);
    EXPECT_EQ(Stored(now, "Units"), "3");
    EXPECT_EQ(Stored(now, "Other"), GetParam().otherAfter);
    now.WriteOnDiskAndWait();
    LocalSaveCombined reread;
    EXPECT_EQ(Stored(reread, "Units"), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Hints, SavedEntryHintStale,
    ::testing::Values(
        StaleCase{"StillGood", [](std::unique_ptr<LocalSaveCombined>& s) -> LocalSaveCombined& { return *s; }, "kept"},
        StaleCase{"StoreEmptied",
                  [](std::unique_ptr<LocalSaveCombined>& s) -> LocalSaveCombined& {
                      s->DeleteAll();
                      return *s;
                  },
                  "<absent>"},
        StaleCase{"StoreReplaced",
                  [](std::unique_ptr<LocalSaveCombined>& s) -> LocalSaveCombined& {
                      Engine::OrderedMap<std::string, std::string> other;
                      other.insert("Other", "replaced");
                      other.insert("Units", "9");
                      s->ReplaceData(std::move(other));
                      return *s;
                  },
                  "replaced"},
        StaleCase{"AnotherStoreInItsPlace",
                  [](std::unique_ptr<LocalSaveCombined>& s) -> LocalSaveCombined& {
                      s->WriteOnDiskAndWait();
                      s = std::make_unique<LocalSaveCombined>();
                      return *s;
                  },
                  "kept"}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

// The store tells a holder whether its entry still holds the value last
// stored or found equal through the hint: any other way in that changes the
// entry must make it answer no, or a saver skipping held values would leave
// the other value in the save.
struct HeldCase {
    const char* name;
    std::function<void(LocalSaveCombined&, SavedEntryHint&)> act;
    bool held;
};

class SavedEntryHintHeld : public ::testing::TestWithParam<HeldCase> {
protected:
    Tests::ScopedDataFolder folder;
};

TEST_P(SavedEntryHintHeld, AnswersWhetherTheStoreStillHoldsTheHintsValue) {
    LocalSaveCombined store;
    SavedEntryHint hint;
    EXPECT_FALSE(store.HoldsHinted(hint)) << "nothing stored yet";
    store.SetString("Units", "1", hint);
    store.SetString(DataGroupKey::None, "Other", "a");
    ASSERT_TRUE(store.HoldsHinted(hint));

    Engine::LogCapture log;
    GetParam().act(store, hint);
    EXPECT_EQ(store.HoldsHinted(hint), GetParam().held);

    // Storing through the hint again makes it held whatever happened.
    store.SetString("Units", "4", hint);
    EXPECT_TRUE(store.HoldsHinted(hint));
    EXPECT_EQ(Stored(store, "Units"), "4");
}

INSTANTIATE_TEST_SUITE_P(
    Hints, SavedEntryHintHeld,
    ::testing::Values(
        HeldCase{"Untouched", [](LocalSaveCombined&, SavedEntryHint&) {}, true},
        HeldCase{"OtherKeyChanged",
                 [](LocalSaveCombined& s, SavedEntryHint&) { s.SetString(DataGroupKey::None, "Other", "b"); }, true},
        HeldCase{"SameValueSetAgainWithoutHint",
                 [](LocalSaveCombined& s, SavedEntryHint&) { s.SetString(DataGroupKey::None, "Units", "1"); }, true},
        HeldCase{"FoundEqualThroughTheHint",
                 [](LocalSaveCombined& s, SavedEntryHint& h) {
                     s.SetString(DataGroupKey::None, "Units", "2");
                     s.SetString("Units", "2", h);
                 },
                 true},
        HeldCase{"ChangedWithoutHint",
                 [](LocalSaveCombined& s, SavedEntryHint&) { s.SetString(DataGroupKey::None, "Units", "2"); }, false},
        HeldCase{"NumberTextChangedWithoutHint",
                 [](LocalSaveCombined& s, SavedEntryHint&) { s.SetNumberText("Units", "3"); }, false},
        HeldCase{"ChangedThroughAnotherHint",
                 [](LocalSaveCombined& s, SavedEntryHint&) {
                     SavedEntryHint other;
                     s.SetString("Units", "1", other);
                     s.SetString("Units", "2", other);
                 },
                 false},
        HeldCase{"HoldersValueChanged", [](LocalSaveCombined&, SavedEntryHint& h) { h.ValueChanged(); }, false},
        HeldCase{"RefusedValueThroughTheHint",
                 [](LocalSaveCombined& s, SavedEntryHint& h) { s.SetString("Units", "bad \xFF", h); }, false},
        HeldCase{"StoreEmptied", [](LocalSaveCombined& s, SavedEntryHint&) { s.DeleteAll(); }, false},
        HeldCase{"StoreReplacedWithTheSameValue",
                 [](LocalSaveCombined& s, SavedEntryHint&) {
                     Engine::OrderedMap<std::string, std::string> same;
                     same.insert("Units", "1");
                     s.ReplaceData(std::move(same));
                 },
                 false}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

// Through a good hint a text of the stored one's length is compared in
// words: a difference in any byte of it must still be stored and written.
TEST(SavedEntryHint, ATextOfTheStoredLengthDifferingInAnyOneByteIsStoredAndWritten) {
    Tests::ScopedDataFolder folder;
    {
        LocalSaveCombined store;
        for (std::size_t size = 1; size <= 24; ++size) {
            const std::string key = "Units" + std::to_string(size);
            const std::string stored(size, '0');
            SavedEntryHint hint;
            store.SetNumberText(key, stored, hint);
            for (std::size_t at = 0; at < size; ++at) {
                std::string changed = stored;
                changed[at] = '1';
                store.SetNumberText(key, changed, hint);
                ASSERT_EQ(Stored(store, key), changed) << "byte " << at << " of " << size;
                ASSERT_TRUE(store.HoldsHinted(hint));
                store.SetString(key, stored, hint);  // back, as text this time
                ASSERT_EQ(Stored(store, key), stored) << "byte " << at << " of " << size;
            }
            store.SetNumberText(key, std::string(size, '9'), hint);
        }
        store.WriteOnDiskAndWait();
    }
    LocalSaveCombined reread;
    for (std::size_t size = 1; size <= 24; ++size)
        EXPECT_EQ(Stored(reread, "Units" + std::to_string(size)), std::string(size, '9'));
}

TEST(SavedEntryHint, AValueThatIsNotUtf8IsRefusedThroughAGoodHintToo) {
    Tests::ScopedDataFolder folder;
    LocalSaveCombined store;
    SavedEntryHint hint;
    store.SetString("Token", "good", hint);
    Engine::LogCapture log;
    store.SetString("Token", "bad \xFF", hint);
    EXPECT_EQ(Stored(store, "Token"), "good");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[LocalSaveCombined] Value is not valid UTF-8 with key Token"));
}

TEST(SavedEntryHint, ARefusedKeyLeavesNoHintAndIsRefusedAgain) {
    Tests::ScopedDataFolder folder;
    LocalSaveCombined store;
    SavedEntryHint hint;
    Engine::LogCapture log;
    store.SetString("bad \xC3", "1", hint);
    store.SetString("bad \xC3", "2", hint);
    EXPECT_EQ(hint.entry, nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_EQ(store.RawData().Dict.size(), 0u);
}

}  // namespace SavedEntryHintTestsLocal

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

namespace {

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

}  // namespace

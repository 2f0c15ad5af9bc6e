/*
 * Compares the JSON text that a builder writes straight from the store with the JSON of a snapshot
 * extracted from that same store; the two must match byte for byte. The fixture holds one store,
 * one set of registered composite keys and one builder. Each comparison extracts a new snapshot,
 * while the builder lives through the whole test, so whatever it remembers between builds is
 * tested as well. The second test follows that memory through the builder's count of key lookups.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/DataByGroups.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/ModelDataUpdates.h"
#include "framework/save/SimpleDataKeyStorage.h"
#include "spine/saving/LocalSaver.h"
#include "spine/saving/SavingModelData.h"
#include "spine/saving/SnapshotJson.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TestHost.h"

namespace SpineTests {
namespace SnapshotJsonTestsLocal {

using Brask::DataGroupKey;

// A store and key lists with the awkward cases of a save; the builder's
// document is compared with the snapshot's own JSON after every change.
class SnapshotJsonTest : public ::testing::Test {
protected:
    // Picks the first group besides AudioModel that has simple keys, so that one key can later be
    // registered in two groups that both have lists of their own.
    SnapshotJsonTest() {
        for (DataGroupKey group : Brask::DataKeysHelper::AllDataGroupKeys())
            if (!Simple(group).empty() && group != DataGroupKey::AudioModel) {
                other = group;
                break;
            }
    }

    static const std::vector<std::string>& Simple(DataGroupKey group) {
        return Brask::SimpleDataKeyStorage::GetSimpleKeysOfGroup(group);
    }
    Brask::LocalSaveCombined& Store() { return saver.Store(); }
    // The value is written with the group None; a test gives a key its group separately, through
    // Register.
    void Set(const std::string& key, const std::string& value) { Store().SetString(DataGroupKey::None, key, value); }
    void Register(DataGroupKey group, const std::string& key) { keys.RegisterCompositeKey(group, key); }

    // The group is removed from the finished snapshot before it is turned into text, whereas the
    // builder is told beforehand which group to leave out. Both ways have to end in the same
    // document.
    std::string Expected(DataGroupKey left) {
        Brask::DataByGroups snapshot = saver.ExtractSave(keys.CompositeKeysByGroup());
        snapshot.RemoveData(left);
        return snapshot.ToJson();
    }
    void ExpectSameAsSnapshot(DataGroupKey left = DataGroupKey::CloudSaveModel) {
        EXPECT_EQ(json.Build(Store(), keys.CompositeKeysByGroup(), left), Expected(left));
    }

    Tests::TestHost host;
    Tests::ScopedDataFolder folder;
    Tundralis::LocalSaver saver;
    Tundralis::SavingModelData keys;
    // Kept for the whole test: a new builder for each comparison would have nothing to find again,
    // and the lookup counts below would lose their meaning.
    Tundralis::SnapshotJson json;
    DataGroupKey other = DataGroupKey::None;
};

TEST_F(SnapshotJsonTest, IsTheSnapshotsJsonForEveryKindOfText) {
    // 400 records of 21 characters plus the digits of the number, 9490 characters in total, with
    // quotes and backslashes to escape all the way through.
    const std::string records = [] {
        std::string text;
        for (int i = 0; i < 400; ++i) text += "{\"id\":\"" + std::to_string(i) + "\",\"p\":\"a\\\\b\"},";
        return text;
    }();
    // Several values put the character to be escaped around the sixteenth byte: at index 15, at
    // index 16, and at index 20 for the newline. Literals such as "a\x7f" "b" are split because a
    // hex escape takes in every hex digit that follows, so \x7fb would be read as one character.
    const struct {
        const char* name;
        std::string value;
    } cases[] = {
        {"number", "42"},
        {"flag", "True"},
        {"empty", ""},
        {"record", R"({"id":"7","state":2,"hp":[40,20]})"},
        {"backslashes", R"(C:\saves\slot\1)"},
        {"controls", std::string("line\nnext\ttab\r\b\f") + '\x01' + '\x1f'},
        {"delete", "a\x7f" "b"},
        {"non-ascii", "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac \xf0\x9f\x90\xba"},
        {"fifteen", "0123456789abcde"},
        {"sixteen", "0123456789abcdef"},
        {"quote at fifteen", "0123456789abcde\"xyz"},
        {"quote at sixteen", "0123456789abcdef\"xyz"},
        {"control past a block", "0123456789abcdef0123\n"},
        {"long records", records},
        {"long non-ascii", records + "\xc3\xa9" + records},
    };
    for (const auto& entry : cases) {
        Register(DataGroupKey::UnitModel, std::string("Unit_") + entry.name);
        Set(std::string("Unit_") + entry.name, entry.value);
    }
    // Keys need escaping as much as values do: this one holds a quote and a backslash, the next
    // one bytes outside ASCII.
    Register(DataGroupKey::UnitModel, "Quoted\"key\\here");
    Set("Quoted\"key\\here", "v");
    Register(DataGroupKey::UnitModel, "Key_\xc3\xa9t\xc3\xa9");
    Set("Key_\xc3\xa9t\xc3\xa9", "\xc3\xa9");
    // A key of both lists, a key of two groups, a listed key never stored and
    // a stored key of no list.
    Set(Simple(DataGroupKey::AudioModel).front(), "False");
    Register(DataGroupKey::AudioModel, Simple(DataGroupKey::AudioModel).front());
    Register(DataGroupKey::AudioModel, "Shared");
    Register(other, "Shared");
    Set("Shared", "both");
    Register(other, "NeverStored");
    Set("Unlisted", "nobody's");
    // Versions: one, one that is no version, none.
    Set(Brask::ModelDataUpdates::GetDataVersionSaveKey(DataGroupKey::UnitModel), "1.2.3");
    Set(Brask::ModelDataUpdates::GetDataVersionSaveKey(other), "not a version");

    // The same store is compared with three different groups left out: the default one, then
    // UnitModel, which holds most of the keys registered here, then None.
    ExpectSameAsSnapshot();
    ExpectSameAsSnapshot(DataGroupKey::UnitModel);
    ExpectSameAsSnapshot(DataGroupKey::None);
    // Equality alone would also hold if both sides kept the group, so its absence is checked
    // directly. The comma ends the number: without it, a search for group 1 would also match group
    // 12.
    EXPECT_EQ(json.Build(Store(), keys.CompositeKeysByGroup(), DataGroupKey::UnitModel).find("\"_dataGroup\":" +
              std::to_string(static_cast<int>(DataGroupKey::UnitModel)) + ","), std::string::npos);
}

TEST_F(SnapshotJsonTest, FindsTheStoredValuesAgainWithoutLookingUpKeysUntilTheStoreChangesOtherwise) {
    for (int i = 0; i < 50; ++i) {
        Register(DataGroupKey::UnitModel, "Unit_" + std::to_string(i));
        // Multiples of five stay unset, so 10 of the 50 registered keys are absent from the store
        // and 40 are held.
        if (i % 5 != 0) Set("Unit_" + std::to_string(i), "{\"n\":" + std::to_string(i) + "}");
    }
    ExpectSameAsSnapshot();
    const std::size_t first = json.LastLookups();
    ASSERT_GT(first, 50u);

    // New values of held keys: nothing is looked up.
    for (int i = 1; i < 50; i += 5) Set("Unit_" + std::to_string(i), "changed \"" + std::to_string(i) + "\"");
    // The loop rewrote 1, 6, 11 and so on up to 46, all among the 40 held keys, so the store
    // gained no entry.
    ExpectSameAsSnapshot();
    EXPECT_EQ(json.LastLookups(), 0u);

    // The store grew: only the keys it did not hold are looked for.
    Set("Unit_10", "now held");
    // Unit_10 was one of the ten absent keys. Unlisted belongs to no list, yet it makes the store
    // grow too.
    Set("Unlisted", "x");
    ExpectSameAsSnapshot();
    EXPECT_GT(json.LastLookups(), 0u);
    // The 40 held unit keys are not looked up again. What remains of the first count is the keys
    // that were absent then, Unit_10 among them.
    EXPECT_EQ(json.LastLookups(), first - 40);

    // A key registered later comes at its group's end.
    Register(DataGroupKey::UnitModel, "Unit_late");
    Set("Unit_late", "late");
    Register(DataGroupKey::UnitModel, "Unit_late_absent");
    ExpectSameAsSnapshot();

    // An emptied or replaced store holds other entries: every key is looked up again.
    Store().DeleteAll();
    Set("Unit_3", "after the wipe");
    ExpectSameAsSnapshot();
    // Two keys were registered since the first build, Unit_late and Unit_late_absent, hence two
    // more lookups than at first.
    EXPECT_EQ(json.LastLookups(), first + 2);
    Engine::OrderedMap<std::string, std::string> replacement;
    replacement.insert("Unit_4", "replaced");
    // An empty value still counts as a held entry, unlike a key that is missing.
    replacement.insert("Unit_late", "");
    Store().ReplaceData(std::move(replacement));
    ExpectSameAsSnapshot();
    EXPECT_EQ(json.LastLookups(), first + 2);
}

}  // namespace SnapshotJsonTestsLocal
}  // namespace SpineTests

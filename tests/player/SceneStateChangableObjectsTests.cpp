/*
 * Checks how the model of changeable scene objects loads, merges and writes their records, and how
 * its JSON wrapper reads and writes text. A test stores a text, registers loot boxes, loads a
 * model, which finds the boxes through the registry, and then inspects the boxes or the text the
 * model would save. The order matters: text and boxes must be in place before the model loads. The
 * wrapper tests skip the scene and compare the text itself, among others with the JSON library's
 * output.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "crafting/views/IScavengeActivity.h"
#include "framework/BraskLogCapture.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/core/GameObject.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tests/spine/saving_Fakes.h"

namespace PlayerTests {
namespace SceneStateChangableObjectsTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::ChangeableObjectSaveData;
using Tundralis::ISceneStateChangableObject;
using Tundralis::ItemId;
using Tundralis::UpgradableObjectId;

// A loot box that records what the model does to it.
class LootBox : public Engine::Component, public ISceneStateChangableObject {
public:
    const std::string& ObjectId() const override { return id; }
    UpgradableObjectId UpgradableId() const override { return upgradableId; }
    Engine::Event<ISceneStateChangableObject&>& AllStatesFinished() override { return finished; }
    void OnInit(const Tundralis::StateChangeableObjectSettings&, Tundralis::IModelsHolder&) override { ++inits; }
    // Takes the record whole and GetSavableData returns the current one, so a test can change
    // `state` after loading and see whether the save picks it up.
    void SetupWithData(const ChangeableObjectSaveData& data) override { state = data; }
    ChangeableObjectSaveData GetSavableData() const override { return state; }

    std::string id;
    // Matches the one id that OneSettings knows, so a box gets settings unless a test gives it
    // another id.
    UpgradableObjectId upgradableId = static_cast<UpgradableObjectId>(1);
    ChangeableObjectSaveData state;
    Engine::Event<ISceneStateChangableObject&> finished;
    int inits = 0;
};

class OneSettings : public Tundralis::IStatefullObjectsSettings {
public:
    // Settings for id 1 only; the model hands them on without reading them.
    const Tundralis::StateChangeableObjectSettings* TryGetSettingsForObject(UpgradableObjectId id) const override {
        // The pointer is this object's own address under another type and serves only as a
        // non-null mark. It must not be dereferenced; LootBox::OnInit ignores it.
        return id == static_cast<UpgradableObjectId>(1) ? reinterpret_cast<const Tundralis::StateChangeableObjectSettings*>(this)
                                                        : nullptr;
    }
};

class NoModels : public Tundralis::IModelsHolder {
public:
    Tundralis::IModel* GetModelByType(std::type_index, bool) override { return nullptr; }
    bool HasModelOfType(std::type_index) const override { return false; }
    std::vector<Tundralis::IModel*> EnumerateModels() const override { return {}; }
    float GetProgress() const override { return 1.0f; }
};

// Handing this to Load puts the model in a running scavenge; the default null stands for ordinary
// play.
class Scavenge : public Tundralis::IScavengeActivity {
public:
    bool IsScavengeActive() const override { return true; }
};

// One record in which each field differs from its default, so a field lost on the way in or out
// shows up in a comparison. Item id 10 is Wood, as the tests below expect.
constexpr const char* kOtherScene =
    R"({"entries":[{"key":{"Value":"other"},"value":{"Id":{"Value":"other"},"CurrentStateIndex":2,)"
    R"("AppliedItems":[{"_id":10,"_amount":7}],"UpgradeDoneTime":1700000000,"UpgradeProcessDone":true}}]})";

class StateChangeableFixture : public SpineTests::SpineFixture {
protected:
    StateChangeableFixture() { Tundralis::SceneObjectsRegistry::Clear(); }
    ~StateChangeableFixture() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // The same id becomes the registry key, the object's id and the Id inside its record, so the
    // three agree when the model matches saved records to boxes.
    LootBox* Make(const std::string& id, int upgradable = 1) {
        auto* box = Engine::GameObject::Create("Box_" + id)->AddComponent<LootBox>();
        box->id = id;
        box->state.Id = id;
        box->upgradableId = static_cast<UpgradableObjectId>(upgradable);
        Tundralis::SceneObjectsRegistry::IncludeGuidOwner<ISceneStateChangableObject>(id, box);
        return box;
    }
    // Uses the same group and data key that Saved reads back. A failed ASSERT leaves only this
    // helper, and the calling test carries on.
    void SaveText(const std::string& text) {
        ReadySaving();
        Brask::ModelDataUpdates saved(Brask::DataGroupKey::SceneStateChangableObjectsModel, Brask::Version(1, 0));
        saved.Add(Brask::SimpleDataKey::SceneStateChangableObjects, text);
        ASSERT_TRUE(Saving().Save(saved));
    }
    // Each call builds a fresh model over the text last stored, as a new scene would. The
    // collaborators are raw pointers to fixture members, which outlive the model held in a test
    // body.
    std::unique_ptr<SceneStateChangableObjectsModel> Load(const Tundralis::IScavengeActivity* scavenge = nullptr) {
        SceneStateChangableObjectsModel::Collaborators collaborators;
        collaborators.models = &holder;
        collaborators.settings = &settings;
        collaborators.scavenges = scavenge;
        auto model = std::make_unique<SceneStateChangableObjectsModel>(collaborators);
        model->LoadSync();
        return model;
    }
    std::string Saved(SceneStateChangableObjectsModel& model) {
        const Brask::ModelDataUpdates updates = model.SaveableData().GatherUpdates();
        // The fallback tells a missing entry from an empty text. It is not valid JSON, so a test
        // that parses it fails at once.
        return updates.GetString(Brask::SimpleDataKey::SceneStateChangableObjects, "<none>", false);
    }

    NoModels holder;
    OneSettings settings;
    Brask::BraskLogCapture log;
};

TEST_F(StateChangeableFixture, ANewSaveWritesEveryObjectOfTheSceneInTheWrapper) {
    SaveText("");
    LootBox* box = Make("a");
    // Id 9 has no settings, yet the box is still expected in the save: settings decide
    // initialisation, not saving.
    Make("b", 9);
    auto model = Load();
    // Changed after the load and without telling the model, so the 3 can reach the text only if
    // the save asks the box for its data.
    box->state.CurrentStateIndex = 3;
    box->state.AppliedItems = {{ItemId::Wood, 4}};
    const nlohmann::json saved = nlohmann::json::parse(Saved(*model));
    ASSERT_EQ(saved["entries"].size(), 2u);
    EXPECT_EQ(saved["entries"][0]["key"], (nlohmann::json{{"Value", "a"}}));
    EXPECT_EQ(saved["entries"][0]["value"]["CurrentStateIndex"], 3);
    EXPECT_EQ(saved["entries"][0]["value"]["AppliedItems"][0], (nlohmann::json{{"_id", 10}, {"_amount", 4}}));
    EXPECT_EQ(saved["entries"][1]["key"]["Value"], "b");
}

TEST_F(StateChangeableFixture, OtherScenesRecordsSurviveASaveAndOwnRecordsAreRestored) {
    SaveText(kOtherScene);
    LootBox* other = nullptr;
    {
        // The record's own scene restores it.
        other = Make("other");
        // Scoped so that this model is gone before the registry is cleared and the next scene is
        // set up.
        auto model = Load();
        EXPECT_EQ(other->state.CurrentStateIndex, 2);
        EXPECT_EQ(other->state.AppliedItems, (std::vector<Tundralis::ItemTypeAmountPair>{{ItemId::Wood, 7}}));
        EXPECT_EQ(other->state.UpgradeDoneTime, 1700000000);
        EXPECT_TRUE(other->state.UpgradeProcessDone);
    }
    // Stands for leaving the scene. The stored text is untouched, because Saved only gathers data
    // and stores nothing.
    Tundralis::SceneObjectsRegistry::Clear();
    Make("here");
    auto model = Load();
    const nlohmann::json saved = nlohmann::json::parse(Saved(*model));
    ASSERT_EQ(saved["entries"].size(), 2u);
    EXPECT_EQ(saved["entries"][0], nlohmann::json::parse(kOtherScene)["entries"][0]) << "written back unchanged";
    // The kept record comes first and the new one is added behind it. Sorting by key would have
    // put `here` before `other`.
    EXPECT_EQ(saved["entries"][1]["key"]["Value"], "here");
}

TEST_F(StateChangeableFixture, AnUnparsableTextIsLoggedAndKeptSoOtherScenesAreNotWiped) {
    // Forty characters end inside the word `value`, just after the key `other`, so no bracket
    // opened outside the key is closed.
    const std::string broken = std::string(kOtherScene).substr(0, 40);
    SaveText(broken);
    Make("here");
    auto model = Load();
    EXPECT_TRUE(model->Data().SceneObjectsData().empty());
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, SceneStateChangableObjectsModelData::UnreadableMessage));
    // The box `here` is missing from the result on purpose: the broken text goes back byte for
    // byte instead of being replaced by this scene's records.
    EXPECT_EQ(Saved(*model), broken);
}

struct NotAWrapperCase {
    const char* name;
    const char* text;
};

class NotAWrapperTest : public StateChangeableFixture, public ::testing::WithParamInterface<NotAWrapperCase> {};

TEST_P(NotAWrapperTest, LeavesTheMapEmpty) {
    std::string why;
    // A refused text gives no map at all, not a partly filled one, and the reason lands in `why`.
    EXPECT_FALSE(SceneStateChangableObjectsDataWrapper::Read(GetParam().text, why).has_value());
    EXPECT_FALSE(why.empty());
}

// The cases go from the outermost shape inwards: root, list, key, state, amount. In the last one
// 9999999999 is above 2147483647, the largest 32-bit int, and must be refused, not wrapped. The
// names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, NotAWrapperTest,
                         ::testing::Values(NotAWrapperCase{"AList", "[1,2]"},
                                           NotAWrapperCase{"EntriesNotAList", R"({"entries":{}})"},
                                           NotAWrapperCase{"KeyWithoutValue", R"({"entries":[{"key":{},"value":{}}]})"},
                                           NotAWrapperCase{"StateNotANumber",
                                                           R"({"entries":[{"key":{"Value":"a"},"value":{"CurrentStateIndex":"x"}}]})"},
                                           NotAWrapperCase{"AmountBeyondInt",
                                                           R"({"entries":[{"key":{"Value":"a"},"value":{"AppliedItems":[{"_id":1,"_amount":9999999999}]}}]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

// State 1 is read first and state 4 overwrites it, leaving one record. The entries also omit the
// other fields, which is allowed.
TEST_F(StateChangeableFixture, ALaterEntryWithTheSameKeyReplacesTheEarlier) {
    std::string why;
    auto records = SceneStateChangableObjectsDataWrapper::Read(
        R"({"entries":[{"key":{"Value":"a"},"value":{"CurrentStateIndex":1}},{"key":{"Value":"a"},"value":{"CurrentStateIndex":4}}]})",
        why);
    ASSERT_TRUE(records.has_value()) << why;
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->begin()->second.CurrentStateIndex, 4);
}

TEST_F(StateChangeableFixture, OnlyObjectsWithSettingsAreInitialisedAndAnnounced) {
    SaveText("");
    LootBox* known = Make("known");
    LootBox* unknown = Make("unknown", 9);
    auto model = Load();
    std::vector<std::string> announced;
    // Declared after `announced`, so it unsubscribes before the vector its callback writes to is
    // destroyed.
    Engine::Subscription changed(model->SceneStateChangeableObjectChanged,
                                 [&](ISceneStateChangableObject& o) { announced.push_back(o.ObjectId()); });
    // Both boxes raise the event, but the model listens only to the one it initialised. The other
    // can still be looked up by its id, 9.
    known->finished.Raise(*known);
    unknown->finished.Raise(*unknown);
    EXPECT_EQ(known->inits, 1);
    EXPECT_EQ(unknown->inits, 0);
    EXPECT_EQ(announced, std::vector<std::string>{"known"});
    EXPECT_EQ(model->GetStateChangeableObject(static_cast<UpgradableObjectId>(9)), unknown);
    EXPECT_EQ(model->GetStateChangeableObject("nobody"), nullptr);
}

TEST_F(StateChangeableFixture, AScavengeInitialisesButNeitherRestoresNorSaves) {
    SaveText(kOtherScene);
    LootBox* box = Make("other");
    Scavenge scavenge;
    auto model = Load(&scavenge);
    EXPECT_EQ(box->inits, 1);
    EXPECT_EQ(box->state.CurrentStateIndex, 0) << "not restored";
    // The box now says 5 while the text read says 2; the 2 must win, since a scavenge leaves the
    // records alone.
    box->state.CurrentStateIndex = 5;
    const nlohmann::json saved = nlohmann::json::parse(Saved(*model));
    EXPECT_EQ(saved["entries"][0]["value"]["CurrentStateIndex"], 2) << "the record stays as read";
}

struct WrittenIdCase {
    const char* name;
    std::string id;
};

class SceneStateWrittenTest : public ::testing::TestWithParam<WrittenIdCase> {};

// The JSON library's form of the same records; a broken UTF-8 byte becomes
// U+FFFD (the library's own writer refuses such a text, which failed the save).
std::string LibraryForm(const SceneStateChangableObjectsModelData::Records& records) {
    using Json = nlohmann::ordered_json;
    // The ordered variant keeps keys in the order they are added. The default nlohmann::json sorts
    // them, and the text comparison would fail.
    Json entries = Json::array();
    for (const auto& [key, record] : records) {
        // Made an array explicitly, because a default value is null and a record without items
        // would then give `null` in place of `[]`.
        Json items = Json::array();
        for (const auto& item : record.AppliedItems)
            items.push_back(Json{{"_id", static_cast<int>(item.Id())}, {"_amount", item.Amount()}});
        Json value;
        value["Id"] = Json{{"Value", record.Id}};
        value["CurrentStateIndex"] = record.CurrentStateIndex;
        value["AppliedItems"] = std::move(items);
        value["UpgradeDoneTime"] = record.UpgradeDoneTime;
        value["UpgradeProcessDone"] = record.UpgradeProcessDone;
        entries.push_back(Json{{"key", Json{{"Value", key}}}, {"value", std::move(value)}});
    }
    // An indent of -1 gives one compact line, and the false keeps non-ASCII characters as they are
    // instead of escaping them.
    return Json{{"entries", std::move(entries)}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST_P(SceneStateWrittenTest, TheSavedTextIsWhatTheJsonLibraryWrites) {
    SceneStateChangableObjectsModelData::Records records;
    // The two records cover the edges: negative amount and time here, an empty item list and the
    // largest 64-bit time in the second.
    ChangeableObjectSaveData first{GetParam().id, 2, {{ItemId::Wood, 3}, {ItemId::Metal, -1}}, -7, true};
    ChangeableObjectSaveData second{GetParam().id + "2", 0, {}, std::numeric_limits<std::int64_t>::max(), false};
    records.insert_or_assign(first.Id, first);
    records.insert_or_assign(second.Id, second);
    const std::string written = SceneStateChangableObjectsDataWrapper::Write(records);
    EXPECT_EQ(written, LibraryForm(records));
    std::string why;
    const auto again = SceneStateChangableObjectsDataWrapper::Read(written, why);
    ASSERT_TRUE(again.has_value()) << why;
    // Texts are compared, not records: a broken byte has already become U+FFFD in the first text,
    // so the records read back may differ from the originals, but a second writing must change
    // nothing.
    EXPECT_EQ(SceneStateChangableObjectsDataWrapper::Write(*again), written);
}

// In BrokenUtf8, 0xFE can't occur in UTF-8 and E2 82 starts a three-byte character that the
// bracket cuts short. The bracket also ends the \x82 escape, which would otherwise take in the `e`
// of `end` as a hex digit.
INSTANTIATE_TEST_SUITE_P(Ids, SceneStateWrittenTest,
                         ::testing::Values(WrittenIdCase{"AGuid", "1c5e2f7a-0b4d-4e8a-9f61-3d2c7b8e9010"},
                                           WrittenIdCase{"QuotesAndBackslashes", R"(a"b\c)"},
                                           WrittenIdCase{"ControlCharacters", "tab\tnl\n\x02"},
                                           WrittenIdCase{"NonAscii", "h\u00fctte-\U0001F43A"},
                                           WrittenIdCase{"BrokenUtf8", "bad\xfe\xe2\x82(end"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace SceneStateChangableObjectsTestsLocal
}  // namespace PlayerTests

/*
 * Checks the text and picture given for a locked crafter item, first on the view model alone with
 * a table of lock configs, then through the view on real text and image components. A test builds
 * story tasks and an item, parses a lock config from JSON and hands these to the view model. The
 * tasks, their list and the item are locals declared before the view model, so they outlive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "hud/crafters/CrafterWindowItemLockedView.h"
#include "hud/crafters/CrafterWindowItemLockedViewModel.h"
#include "items/catalogue/ItemSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tasks/core/TaskSettings.h"
#include "tests/support/TestHost.h"
#include "world/objectives/BigObjectiveTaskConfig.h"

namespace HudTests {
namespace CrafterWindowItemLockedTestsLocal {

using Tundralis::Gameplay::BigObjectiveTaskConfig;
using Tundralis::Gameplay::Tasks::TaskSettings;

class LockingTask : public TaskSettings {
public:
    LockingTask(const std::string& name, const std::string& guid, const std::string& description) {
        SetName(name);
        // The reader is given the address of this object, so it has to live until ReadFields
        // returns.
        const nlohmann::json fields = {{"_id", guid}, {"_description", description}};
        Engine::FieldReader reader(&fields, nullptr, name);
        ReadFields(reader);
    }
    std::type_index TaskType() const override { return typeid(LockingTask); }
};

// Malformed JSON makes parse throw, so a typo in a case fails its test instead of passing on a
// default config.
BigObjectiveTaskConfig LockConfig(const std::string& json) {
    const nlohmann::json fields = nlohmann::json::parse(json);
    Engine::FieldReader reader(&fields, nullptr, "Config");
    BigObjectiveTaskConfig config;
    config.ReadFields(reader);
    return config;
}

struct LockReasonCase {
    const char* name;
    const char* config;
    const char* text;
    // Googletest finds this by argument-dependent lookup and prints the case name in failures
    // instead of the struct's raw bytes.
    friend void PrintTo(const LockReasonCase& c, std::ostream* out) { *out << c.name; }
};

class CrafterWindowItemLocked : public ::testing::TestWithParam<LockReasonCase> {};

TEST_P(CrafterWindowItemLocked, TheReasonIsTheObjectivesTextElseItsEndingTaskWithTheHighlightedItem) {
    const LockingTask repair("RepairGenerator", "6f1c0000-0000-0000-0000-000000000001", "Repair the generator");
    const LockingTask other("FindFuel", "6f1c0000-0000-0000-0000-000000000002", "Find fuel");
    // The repair task stands second, so a lookup that merely took the first entry would yield
    // "Find fuel" in the TaskByName case.
    const std::vector<const TaskSettings*> story{&other, &repair};
    Tundralis::ItemSettings item;
    item.SetNames("Chainsaw", "Chainsaws");
    item.SetIcon("Sprites/Items/Chainsaw");
    const Tundralis::UI::CrafterWindowItemLockedViewModel locked(LockConfig(GetParam().config), story, item);
    EXPECT_EQ(locked.LockReasonText(), GetParam().text);
    EXPECT_EQ(locked.ItemSprite(), "Sprites/Items/Chainsaw");
}

// OwnText sets both keys and expects the override alone, without the unlock suffix. A task is
// found by name or by guid; one absent from the list adds no description, so that text starts with
// a space. The case names become test name suffixes, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Reasons, CrafterWindowItemLocked,
    ::testing::Values(
        LockReasonCase{"OwnText", R"({"_taskToEnd": "RepairGenerator", "_overrideText": "Ask the mechanic first"})",
                       "Ask the mechanic first"},
        LockReasonCase{"TaskByName", R"({"_taskToEnd": "RepairGenerator"})",
                       "Repair the generator to unlock <color=#0FEB7D>Chainsaw</color>"},
        LockReasonCase{"TaskByGuid", R"({"_taskToEnd": "6f1c0000-0000-0000-0000-000000000002"})",
                       "Find fuel to unlock <color=#0FEB7D>Chainsaw</color>"},
        LockReasonCase{"TaskNotInTheStory", R"({"_taskToEnd": "Elsewhere"})", " to unlock <color=#0FEB7D>Chainsaw</color>"}),
    [](const ::testing::TestParamInfo<LockReasonCase>& info) { return std::string(info.param.name); });

TEST(CrafterWindowItemLockedRow, TheRowShowsTheReasonAndTheIconAndAMissingViewModelLeavesItAsItWas) {
    Tests::TestHost host;
    const LockingTask repair("RepairGenerator", "6f1c0000-0000-0000-0000-000000000001", "Repair the generator");
    const std::vector<const TaskSettings*> story{&repair};
    Tundralis::ItemSettings item;
    item.SetNames("Chainsaw", "Chainsaws");
    item.SetIcon("Sprites/Items/Chainsaw");
    const Tundralis::UI::CrafterWindowItemLockedViewModel locked(LockConfig(R"({"_taskToEnd": "RepairGenerator"})"), story,
                                                                 item);
    Engine::GameObject* row = Engine::GameObject::Create("LockedRow");
    auto* label = Engine::GameObject::Create("Reason")->AddComponent<Engine::Text>();
    auto* image = Engine::GameObject::Create("Item")->AddComponent<Engine::Image>();
    auto* view = row->AddComponent<Tundralis::UI::CrafterWindowItemLockedView>();
    // The label and image sit on objects of their own, so the view gets them through SetParts,
    // which has to come before Init.
    view->SetParts(label, image);
    view->Init(&locked);
    EXPECT_EQ(label->GetText(), "Repair the generator to unlock <color=#0FEB7D>Chainsaw</color>");
    EXPECT_EQ(image->GetSprite(), "Sprites/Items/Chainsaw");
    // The label must keep the first text: a null view model is not a request to clear the row.
    view->Init(nullptr);
    EXPECT_EQ(label->GetText(), "Repair the generator to unlock <color=#0FEB7D>Chainsaw</color>");
}

}  // namespace CrafterWindowItemLockedTestsLocal
}  // namespace HudTests

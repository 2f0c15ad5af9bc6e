#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/anim/StatViewAnimationController.h"
#include "hud/windows/RegisterHudWindowTypes.h"
#include "items/RegisterItemsTypes.h"
#include "items/views/IStatViewModel.h"
#include "items/views/StatView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/support/TestHost.h"

namespace StatViewAnimationControllerTestsLocal {

using Tundralis::UI::StatViewAnimationController;

class Observer : public Brask::Reactive::ComponentReactiveObserver {};

// A stat whose shown value is left to the animating owner.
class StatStandIn : public Tundralis::IStatViewModel {
public:
    Brask::Reactive::IReactiveProperty<int>* StatValue() override { return &value; }
    const std::string& Label() const override { return label; }
    const std::string& Icon() const override { return icon; }
    Engine::Event<int, int>& StatValueUpdated() override { return updated; }
    void SetValue(int newValue) override {
        // Each write is recorded, so a test can tell one final write from a write per counted
        // step. StatValueUpdated isn't raised here, so writing the value can't start another
        // animation.
        set.push_back(newValue);
        value.SetValue(newValue);
    }
    void Dispose() override {}

    Brask::Reactive::ReactiveProperty<int> value{10};
    std::string label = "Power";
    std::string icon = "Icons/Power";
    // Carries the previous value and the new one; tests raise it themselves and are free to pick
    // both.
    Engine::Event<int, int> updated;
    std::vector<int> set;
};

// Component fields refer to children by their path from the root, so a renamed child needs its
// path changed here and in the constructor below. The two colours are white for rest and green for
// a change.
const char* const Template = R"({
  "name": "Stat",
  "components": [
    {"$type": "Engine.RectTransform"},
    {"$type": "Tundralis.StatView", "fields": {"_valueText": "Holder/Value", "_typeText": "Holder/Label"}},
    {"$type": "Tundralis.UI.StatViewAnimationController",
     "fields": {"_animatableHolder": "Holder", "_combatStatView": ".",
                "_defaultStatValueColor": "#FFFFFFFF", "_statValueChangeColor": "#00FF00FF"}}
  ],
  "children": [
    {"name": "Holder", "components": [{"$type": "Engine.RectTransform"}],
     "children": [
       {"name": "Value", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Text"}]},
       {"name": "Label", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Text"}]}
     ]}
  ]
})";

// Grows in 0.1 s, counts in 1 s, shrinks in 0.2 s; frames of 0.05 s.
class StatViewAnimationTest : public ::testing::Test {
protected:
    static constexpr float Frame = 0.05f;

    StatViewAnimationTest() {
        auto& types = Engine::TypeRegistry::Global();
        // The types must be registered before the template is loaded, because the JSON names its
        // components by type.
        Engine::RegisterPlatformUiTypes(types);
        Tundralis::RegisterItemsTypes(types);
        Tundralis::UI::RegisterHudWindowTypes(types);
        host.WriteContent("templates/Stat.json", Template);
        Engine::Runtime& runtime = host.GetRuntime();
        Engine::GameObject* root = runtime.Instantiate(runtime.LoadTemplate("Stat"));
        observer = root->AddComponent<Observer>();
        controller = root->GetComponent<StatViewAnimationController>();
        valueText = root->GetTransform().Find("Holder/Value")->GetGameObject()->GetComponent<Engine::Text>();
        holder = root->GetTransform().Find("Holder");
        // Comes last, once the view, the stat and the observer all exist. From here on the
        // controller listens to the stat.
        controller->Init(stat, *observer);
    }

    // Steps `frames` frames, noting each new number the view shows.
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            host.StepFrames(1, Frame);
            // Compares with the last entry only: 10, 10, 11, 11, 12 is kept as 10, 11, 12, while a
            // number that came back later would be listed again. The text is read once per frame,
            // so two changes within one frame would show as one.
            if (shown.empty() || shown.back() != valueText->GetText()) shown.push_back(valueText->GetText());
        }
    }

    Tests::TestHost host;
    std::shared_ptr<StatStandIn> stat = std::make_shared<StatStandIn>();
    Observer* observer = nullptr;
    StatViewAnimationController* controller = nullptr;
    Engine::Text* valueText = nullptr;
    Engine::Transform* holder = nullptr;
    std::vector<std::string> shown;
};

TEST_F(StatViewAnimationTest, AChangeGrowsCountsEachStepInTheChangeColourAndSettlesOnTheNewValue) {
    EXPECT_EQ(valueText->GetText(), "10");
    stat->updated.Raise(10, 13);
    // The colour changes with the event itself, before any frame has run.
    EXPECT_EQ(valueText->GetColor(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // 0.2 s: the growth of 0.1 s is over and the count is still running, so the holder is at its
    // larger size.
    Watch(4);
    EXPECT_GT(holder->GetLocalScale().x, 1.1f);
    // Brings the total to 1.7 s, past the 1.3 s that the three phases take together.
    Watch(30);
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "11", "12", "13"}));
    // The stat gets the new value once, not the 11 and 12 on the way.
    EXPECT_EQ(stat->set, (std::vector<int>{13}));
    EXPECT_EQ(valueText->GetColor(), Engine::Color::White());
    EXPECT_FLOAT_EQ(holder->GetLocalScale().x, 1.0f);
    EXPECT_FALSE(controller->IsAnimating());
}

TEST_F(StatViewAnimationTest, ASecondChangeStopsTheFirstAndCountsFromItsOwnPreviousValue) {
    stat->updated.Raise(10, 13);
    // 0.4 s in, the first change is in the middle of its count.
    Watch(8);
    stat->updated.Raise(11, 15);
    // The second change starts from the previous value in its own event, and the text shows it at
    // once.
    EXPECT_EQ(valueText->GetText(), "11");
    // Emptied so that the starting 11 is noted again as the first number of the second count.
    shown.clear();
    Watch(40);
    EXPECT_EQ(shown, (std::vector<std::string>{"11", "12", "13", "14", "15"}));
    EXPECT_EQ(stat->set, (std::vector<int>{15}));  // the first never ends
}

TEST_F(StatViewAnimationTest, TheSameValueDoesNothingAndDeInitStopsTheChangeAndTheListening) {
    // Equal values start nothing: no animation and no change of colour.
    stat->updated.Raise(10, 10);
    EXPECT_FALSE(controller->IsAnimating());
    EXPECT_EQ(valueText->GetColor(), Engine::Color::White());

    stat->updated.Raise(10, 20);
    // Stops inside the count from 10 to 20, so that DeInit has a running change to cut off.
    Watch(8);
    controller->DeInit();
    const std::string stopped = valueText->GetText();
    // 2 s is longer than a whole change, so a change that had survived would have moved the text
    // and written 20 to the stat.
    Watch(40);
    EXPECT_EQ(valueText->GetText(), stopped);
    EXPECT_TRUE(stat->set.empty());
    // A real difference this time, so only the dropped subscription can explain that nothing
    // starts.
    stat->updated.Raise(10, 12);
    EXPECT_FALSE(controller->IsAnimating());
}

TEST(StatViewAnimationCount, TheCountingValueRoundsHalvesToTheEvenNeighbour) {
    struct Row {
        float value;
        int shown;
    };
    // Halves go to the even number: 10.5 to 10, 11.5 to 12, -0.5 to 0 and -1.5 to -2. std::round
    // would give 11 for the first and -1 for -0.5. The other two rows lie just off a half and
    // round to the nearest number.
    for (const Row& row : {Row{10.5f, 10}, Row{11.5f, 12}, Row{10.49f, 10}, Row{12.51f, 13}, Row{-0.5f, 0}, Row{-1.5f, -2}})
        EXPECT_EQ(StatViewAnimationController::CountShown(row.value), row.shown) << row.value;
}

}  // namespace StatViewAnimationControllerTestsLocal

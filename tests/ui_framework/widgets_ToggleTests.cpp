/*
 * Checks toggles on their own and in a group that turns the others off when one is selected. Each
 * toggle in a group writes its changes to a journal as name and state, so a test sees which events
 * were raised and in what order. MakeGroup fills the group while its object is inactive and
 * activates it last, so the group starts with its full list. Clicks go through the event system,
 * and states are read back from the toggles.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/EventSystem.h"
#include "tests/ui_framework/widgets_Fixture.h"
#include "ui_framework/widgets/UIToggle.h"
#include "ui_framework/widgets/UITogglesGroup.h"

namespace ToggleTestsLocal {

using namespace WidgetTests;
using Brask::UICore::UIToggle;
using Brask::UICore::UITogglesGroup;

class Toggles : public WidgetWorld {
protected:
    // Toggles 0..count-1 with on and off state objects, in a group that is
    // enabled once they are registered; each toggle's events go to the journal.
    UITogglesGroup* MakeGroup(int count, bool selectFirstByDefault = true, int initiallyOn = -1) {
        Engine::GameObject* groupObject = MakeInactive("Group", canvas);
        auto* group = groupObject->AddComponent<UITogglesGroup>();
        group->SetSelectFirstByDefault(selectFirstByDefault);
        for (int i = 0; i < count; ++i) {
            const std::string name = "T" + std::to_string(i);
            UIToggle* toggle = MakeWidget<UIToggle>(name, groupObject, [&](UIToggle& t) {
                Engine::GameObject* on = MakeInactive("On", t.GetGameObject());
                Engine::GameObject* off = MakeInactive("Off", t.GetGameObject());
                t.SetStateObjects(on->GetComponent<Engine::RectTransform>(), off->GetComponent<Engine::RectTransform>());
                t.SetTogglesGroup(group);
                // Sets the starting state without raising an event. The default of -1 matches no
                // index and leaves every toggle off.
                t.ToggleWithoutNotify(i == initiallyOn);
            });
            // The name is captured by value because it ends with this pass of the loop.
            // Subscribing before the group is activated lets the journal catch the default
            // selection.
            toggle->Toggled.Subscribe([this, name](bool on) { journal.push_back(name + (on ? ".on" : ".off")); });
            group->RegisterToggle(toggle);
            toggles.push_back(toggle);
        }
        groupObject->SetActive(true);
        return group;
    }

    void Click(int index) { Engine::EventSystem::Tap(*toggles[size_t(index)]->GetGameObject()); }

    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const UIToggle* toggle : toggles) states.push_back(toggle->IsOn());
        return states;
    }

    std::vector<UIToggle*> toggles;
    std::vector<std::string> journal;
};

TEST_F(Toggles, AGroupBehavesAsARadioGroup) {
    UITogglesGroup* group = MakeGroup(3);
    EXPECT_EQ(journal, std::vector<std::string>{"T0.on"});  // first selected by default
    // Turning on the first toggle by default does not make it the active index; that stays -1
    // until a click or a call selects a toggle.
    EXPECT_EQ(group->ActiveToggleIndex(), -1);
    journal.clear();

    Click(0);  // already selected: stays on, raises nothing
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(group->ActiveToggleIndex(), 0);

    Click(2);  // switches in list order
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(journal, (std::vector<std::string>{"T0.off", "T2.on"}));
    EXPECT_EQ(group->ActiveToggleIndex(), 2);
    // The state objects follow the toggle: the one for on is shown and the one for off is hidden.
    EXPECT_TRUE(toggles[2]->GetGameObject()->GetTransform().Find("On")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(toggles[2]->GetGameObject()->GetTransform().Find("Off")->GetGameObject()->IsActiveSelf());
}

TEST_F(Toggles, SelectingSomethingOutsideTheGroupTurnsEveryToggleOff) {
    UITogglesGroup* group = MakeGroup(3, true, 1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));  // one was on: no default
    // Made without a group and never registered with one, so the group cannot find it in its list.
    UIToggle* stranger = MakeWidget<UIToggle>("Stranger", canvas);

    // One index lies past the end and the other before the start; both clear the selection instead
    // of being clamped to a toggle.
    for (int index : {5, -1}) {
        // The pass before left everything off, so toggle 1 is selected again to have something to
        // turn off; the journal is then cleared to hold only that change.
        group->SetActiveToggle(1);
        journal.clear();
        group->SetActiveToggle(index);
        EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(journal, std::vector<std::string>{"T1.off"});
        EXPECT_EQ(group->ActiveToggleIndex(), -1);
    }
    group->SetActiveToggle(1);
    group->SetActiveToggle(stranger);
    EXPECT_EQ(group->ActiveToggleIndex(), -1);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
}

TEST_F(Toggles, AGroupWithoutDefaultSelectsNothingAndADisabledGroupIsUnwired) {
    UITogglesGroup* group = MakeGroup(2, false);
    EXPECT_EQ(States(), (std::vector<bool>{false, false}));
    group->SetEnabled(false);
    Click(1);  // the toggle belongs to the group, which no longer listens
    EXPECT_EQ(States(), (std::vector<bool>{false, false}));
    // Enabling wires the group up again. With no default it selects nothing, so the state checked
    // below comes from the click alone.
    group->SetEnabled(true);
    Click(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true}));
}

TEST_F(Toggles, ALoneToggleFlipsAndOnlyRealChangesRaise) {
    UIToggle* toggle = MakeWidget<UIToggle>("Lone", canvas);
    std::vector<bool> raised;
    toggle->Toggled.Subscribe([&](bool on) { raised.push_back(on); });

    Engine::EventSystem::Tap(*toggle->GetGameObject());
    Engine::EventSystem::Tap(*toggle->GetGameObject());
    toggle->SetIsOn(false);  // unchanged
    toggle->ToggleWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    // Four changes are asked for and two are raised: the taps turn it on and off, setting off
    // again changes nothing, and the last call changes the state silently.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

}  // namespace ToggleTestsLocal

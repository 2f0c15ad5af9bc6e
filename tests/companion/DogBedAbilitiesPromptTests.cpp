/*
 * Checks when the abilities button shows at the dog bed, using the shipped window template in a UI
 * world. An interaction that starts at a bed opens the button window on the bed's owner, and its
 * end closes it; the tests step a few frames before they look. An interactable of another kind, or
 * a bed without an owner, opens nothing.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/management/DogBedAbilitiesPrompt.h"
#include "companion/management/DogBedProgressable.h"
#include "hud/windows/SimpleButtonGoWindow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace DogBedAbilitiesPromptTestsLocal {

using Tundralis::Gameplay::Companion::CompanionFriendshipInspectTrigger;
using Tundralis::Gameplay::Companion::DogBedAbilitiesPrompt;
using Tundralis::Gameplay::Companion::DogBedProgressable;
using Tundralis::UI::SimpleButtonGoWindow;

// Runs while the arguments for the FacadeWorld base are evaluated, so the window type is
// registered before that world receives the template.
std::vector<std::pair<std::string, std::string>> PromptTemplates() {
    Engine::TypeRegistry::Global().Register<SimpleButtonGoWindow>("Tundralis.UI.SimpleButtonGoWindow");
    return {{"SimpleButtonGoWindow", Tests::ShippedText("templates/SimpleButtonGoWindow.json")}};
}

// A levelled dog bed on an anchor in view, and the shipped button window.
class DogBedAbilitiesPromptTest : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    DogBedAbilitiesPromptTest() : FacadeWorld(PromptTemplates()), prompt(ui, nullptr, nullptr) {
        owner = MakeOwner("DogBed", {0, 0, 10});
        Engine::GameObject* object = owner->GetGameObject();
        // Kept inactive until the owner is set, so whatever the bed does on activation already
        // finds its owner.
        object->SetActive(false);
        bed = object->AddComponent<DogBedProgressable>();
        bed->SetOwner(owner);
        object->SetActive(true);
    }
    // Null means that the owner has no such window, whether it was closed or was not opened at
    // all.
    SimpleButtonGoWindow* Prompt() {
        SimpleButtonGoWindow* window = nullptr;
        return ui->TryGetWorldWindow<SimpleButtonGoWindow>(owner, window) ? window : nullptr;
    }

    DogBedAbilitiesPrompt prompt;
    Brask::UICore::UIOwner* owner = nullptr;
    DogBedProgressable* bed = nullptr;
};

TEST_F(DogBedAbilitiesPromptTest, StandingAtTheBedShowsTheAbilitiesButtonAndLeavingHidesIt) {
    prompt.InteractionStarted(*bed);
    Frames(3);
    SimpleButtonGoWindow* window = Prompt();
    ASSERT_NE(window, nullptr);
    Engine::Transform* label = window->GetGameObject()->GetTransform().Find("Panel/Button/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Abilities");

    prompt.InteractionEnded(*bed);
    Frames(3);
    EXPECT_EQ(Prompt(), nullptr);
}

TEST_F(DogBedAbilitiesPromptTest, OtherInteractablesAndABedWithoutAnchorOpenNothing) {
    Engine::GameObject* dog = Engine::GameObject::Create("Dog", &owner->GetGameObject()->GetTransform());
    auto* trigger = dog->AddComponent<CompanionFriendshipInspectTrigger>();
    // Shares the bed's owner, so a window opened for this trigger would be found by Prompt().
    trigger->SetParts(nullptr, nullptr, nullptr, owner);
    prompt.InteractionStarted(*trigger);
    Frames(3);
    EXPECT_EQ(Prompt(), nullptr);

    bed->SetOwner(nullptr);
    prompt.InteractionStarted(*bed);
    Frames(3);
    // Prompt() looks windows up by owner and the bed has none now, so the whole scene is searched
    // instead.
    EXPECT_EQ(FacadeWorld::host.GetRuntime().FindObjectsOfType<SimpleButtonGoWindow>().size(), 0u);
}

}  // namespace DogBedAbilitiesPromptTestsLocal

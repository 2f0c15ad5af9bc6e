/*
 * Walks one interaction with the huntress from start to end through the UI facade. Starting the
 * interaction brings up a world prompt tied to her UI owner, a click on its button reaches the
 * scavenge window interface, and ending the interaction hides the prompt again. The fixture builds
 * her and her point in code and hands both models over before initialising her. The click is then
 * checked through the list of huntresses that the window model records.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/facade/IHuntressScavengeWindows.h"
#include "hud/windows/SimpleNpcGoWindow.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "scavenges/RegisterScavengesTypes.h"
#include "scavenges/huntress/HuntressInteractionBehavior.h"
#include "scavenges/huntress/HuntressNpc.h"
#include "scavenges/npc/NpcInteraction.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"

namespace HuntressTests {
namespace HuntressInteractionTestsLocal {

using Tundralis::Gameplay::HuntressInteractionBehavior;
using Tundralis::Gameplay::HuntressNpc;
using Tundralis::Gameplay::NpcInteraction;
using Tundralis::UI::SimpleNpcGoWindow;

// The call sits in the fixture's base initialiser, so the types are registered before FacadeWorld
// receives the template that is built from them. Each pair holds a template name and its JSON
// text.
std::vector<std::pair<std::string, std::string>> HuntressPromptTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    Engine::RegisterPlatformAnimationTypes(types);
    Tundralis::RegisterSpineTypes(types);
    Tundralis::UI::RegisterHudTypes(types);
    Tundralis::RegisterScavengesTypes(types);
    return {{"SimpleNpcGoWindow", Tests::ShippedText("templates/SimpleNpcGoWindow.json")}};
}

// Opens nothing: it keeps the address of each huntress it was asked to show, so a test can check
// both how often and for whom. The pointers are not owned.
struct Windows : Tundralis::ModelBase, Tundralis::IHuntressScavengeWindows {
    void ShowHuntressScavengeWindow(Tundralis::IModelsHolder&, HuntressNpc& huntress) override { shown.push_back(&huntress); }
    std::vector<HuntressNpc*> shown;
};

// The huntress built in code with one interaction point of her behaviour,
// over the UI facade with the shipped prompt.
class HuntressInteractionTest : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    HuntressInteractionTest() : FacadeWorld(HuntressPromptTemplates()) {
        Tundralis::SceneObjectsRegistry::Clear();
        owner = MakeOwner("HuntressOwner", {0, 0, 10});
        Engine::GameObject* object = Engine::GameObject::Create("Huntress");
        // Both objects stay inactive while components are added and set up, so that the ids, the
        // behaviour list and the UI owner are in place by the time they are activated.
        object->SetActive(false);
        Engine::GameObject* pointObject = Engine::GameObject::Create("Point");
        pointObject->SetActive(false);
        point = pointObject->AddComponent<NpcInteraction>();
        point->Setup("a0a0a0a0-1111-4111-8111-000000000001", {"Tundralis.Gameplay.HuntressInteractionBehavior"});
        huntress = object->AddComponent<HuntressNpc>();
        huntress->Setup("6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a11", nullptr, {point});
        huntress->SetUIOwner(owner);
        object->SetActive(true);
        pointObject->SetActive(true);
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        models.Add(windows);
        // Comes after both models are added, because the holder passed here is where she can look
        // them up.
        huntress->Init(models);
    }
    ~HuntressInteractionTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // Null covers two cases: no window exists for the owner, or one exists but is inactive. A
    // prompt that was hidden and kept therefore counts as gone.
    SimpleNpcGoWindow* Prompt() {
        SimpleNpcGoWindow* window = nullptr;
        return ui->TryGetWorldWindow<SimpleNpcGoWindow>(owner, window) && window->GetGameObject()->IsActiveInHierarchy()
                   ? window
                   : nullptr;
    }

    Brask::UICore::UIOwner* owner = nullptr;
    HuntressNpc* huntress = nullptr;
    NpcInteraction* point = nullptr;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    Windows windows;
    // Declared last, so it is destroyed before the adapter and the windows that were added to it.
    Tests::ModelsByType models;
};

TEST_F(HuntressInteractionTest, ThePromptOpensHerScavengeWindowAndLeavingHidesIt) {
    ASSERT_EQ(point->Behaviours().size(), 1u);
    // The point was given only a type name as text; the cast proves that the name was turned into
    // the real behaviour class.
    ASSERT_NE(dynamic_cast<HuntressInteractionBehavior*>(point->Behaviours()[0].get()), nullptr);
    point->StartInteracting();
    Frames(3);
    SimpleNpcGoWindow* window = Prompt();
    ASSERT_NE(window, nullptr);
    const Engine::Transform* label = window->GetGameObject()->GetTransform().Find("Panel/Button/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Scavenge");
    // Invokes the click event directly, so no pointer input or hit testing is involved.
    window->GetGameObject()->GetTransform().Find("Panel/Button")->GetGameObject()->GetComponent<Brask::UICore::UIButton>()
        ->onClick().Invoke();
    EXPECT_EQ(windows.shown, std::vector<HuntressNpc*>{huntress});
    // She never completes: her point is never held back.
    EXPECT_TRUE(point->Behaviours()[0]->IsCompleted());
    point->EndInteracting();
    // Thirty frames leave time for the prompt to go away before it is looked up again.
    Frames(30);
    EXPECT_EQ(Prompt(), nullptr);
}

}  // namespace HuntressInteractionTestsLocal
}  // namespace HuntressTests

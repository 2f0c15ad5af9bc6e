/*
 * Checks that a trigger fires once and that this survives a restart through the save, by running
 * the trigger, its model and the saving service together. A test creates its triggers first, then
 * Run builds the model and loads their states, then Enter raises the interaction event that
 * reaches the trigger through the model. NextRun saves, tears the run down and restarts; the test
 * then creates the triggers anew with the same GUIDs. The static registry links triggers and
 * model, so it is cleared between runs and between tests.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/BraskLogCapture.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Health.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/spine/saving_Fakes.h"
#include "world/scene/SingleEnterTrigger.h"
#include "world/scene/SingleEnterTriggerModel.h"

namespace SingleEnterTriggerTestsLocal {

using Tundralis::Scene;
using Tundralis::SceneObjectsRegistry;
using Tundralis::Gameplay::CharacterInteractionModel;
using Tundralis::Gameplay::SingleEnterTrigger;
using Tundralis::Gameplay::SingleEnterTriggerModel;

constexpr const char* Gate = "0f3e2d1c-aaaa-4bbb-8ccc-000000000001";

// A scene run: its triggers, then the model built over them as the state
// builds it, loaded from the save; entries come from the interaction model.
class SingleEnterTriggerTest : public SpineTests::SpineFixture {
protected:
    SingleEnterTriggerTest() {
        SceneObjectsRegistry::Clear();
        auto* avatar = Engine::GameObject::Create("Avatar");
        avatar->AddComponent<Engine::CharacterController>();
        avatar->AddComponent<Tundralis::Gameplay::Health>();
        // The model keeps to this one interaction model for the whole test; NextRun does not
        // replace it.
        interaction = std::make_unique<CharacterInteractionModel>(
            *avatar->AddComponent<Tundralis::Gameplay::Character>());
        ReadySaving();
    }
    ~SingleEnterTriggerTest() override {
        // The model was given a raw pointer to the interaction model, so it goes first, while that
        // object is still alive.
        model.reset();
        SceneObjectsRegistry::Clear();
    }

    SingleEnterTrigger* Trigger(const std::string& guid, bool fake = false) {
        auto* object = Engine::GameObject::Create("Trigger_" + guid);
        // The GUID and the fake flag are set while the object is inactive, because a fake GUID is
        // made when the trigger wakes and must replace the authored one.
        object->SetActive(false);
        auto* trigger = object->AddComponent<SingleEnterTrigger>();
        trigger->SetGuid(guid);
        trigger->SetUseFakeGuid(fake);
        object->SetActive(true);
        // One subscription is held at a time: a further call replaces it, so enters counts the
        // entries of the trigger created last.
        entered = Engine::Subscription(trigger->OnEnter, [this] { ++enters; });
        return trigger;
    }
    void Run(Scene scene, bool expedition = false) {
        model = std::make_unique<SingleEnterTriggerModel>(scene, expedition, interaction.get());
        // The load is synchronous, so the triggers are initialised with their saved state when
        // this returns.
        model->LoadSync();
    }
    void Enter(SingleEnterTrigger& trigger) { interaction->InteractionStarted.Raise(trigger); }
    // The scene unloads and the program restarts.
    void NextRun() {
        // Two saves are needed: the first writes the entered flags, the second the list of keys
        // under which they can be found. Both must come before the model is dropped and the
        // service restarts.
        model->SaveableData().Save();
        Saving().SaveableData().Save();  // the registered keys
        model.reset();
        entered = Engine::Subscription();
        SceneObjectsRegistry::Clear();
        Restart();
    }

    std::unique_ptr<CharacterInteractionModel> interaction;
    std::unique_ptr<SingleEnterTriggerModel> model;
    Engine::Subscription entered;
    // Counts on across runs, since NextRun leaves it alone: a trigger that fires again in the
    // second run brings it to 2.
    int enters = 0;
};

TEST_F(SingleEnterTriggerTest, AnEnteredStoryTriggerNeverFiresAgainAfterARestart) {
    SingleEnterTrigger* gate = Trigger(Gate);
    Run(Scene::E1_TheBeginning);
    ASSERT_TRUE(gate->IsInitialized());
    Enter(*gate);
    // The second entry in the same run is ignored, before any save has taken place.
    Enter(*gate);
    EXPECT_EQ(enters, 1);
    // The key joins the scene's name and the GUID, so one GUID used in two scenes has two separate
    // flags.
    EXPECT_EQ(model->SaveableData().GatherUpdates().GetBool(std::string("SingleEnterTrigger_E1_TheBeginning_") + Gate, false),
              true);
    NextRun();
    gate = Trigger(Gate);
    Run(Scene::E1_TheBeginning);
    EXPECT_TRUE(gate->Entered());
    Enter(*gate);
    EXPECT_EQ(enters, 1) << "entered in a saved run";
}

struct RunCase {
    const char* name;
    Scene firstScene;
    bool expedition;
    Scene secondScene;
};

class TriggerStateAcrossRuns : public SingleEnterTriggerTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TriggerStateAcrossRuns, FiresAgainInTheNextRun) {
    const RunCase& c = GetParam();
    SingleEnterTrigger* gate = Trigger(Gate);
    Run(c.firstScene, c.expedition);
    Enter(*gate);
    ASSERT_EQ(enters, 1);
    NextRun();
    gate = Trigger(Gate);
    // The second run is an ordinary one in every case, because the expedition argument keeps its
    // default of false.
    Run(c.secondScene);
    EXPECT_FALSE(gate->Entered());
    Enter(*gate);
    EXPECT_EQ(enters, 2);
}

// In the first case both runs would use the same key, but the expedition wrote nothing under it.
// In the second the flag is saved under the E1 key, while the second run asks for the E2 key.
INSTANTIATE_TEST_SUITE_P(
    Runs, TriggerStateAcrossRuns,
    ::testing::Values(RunCase{"EnteredDuringAnExpeditionIsNotSaved", Scene::E1_TheBeginning, true, Scene::E1_TheBeginning},
                      RunCase{"TheSameGuidInAnotherSceneKeepsItsOwnState", Scene::E1_TheBeginning, false, Scene::E2_TheRoad}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleEnterTriggerTest, AFakeGuidTriggerIsNeverSaved) {
    SingleEnterTrigger* once = Trigger("authored-but-unused", true);
    // 32 hexadecimal digits and 4 hyphens make 36 characters.
    EXPECT_EQ(once->Guid().size(), 36u) << "a new GUID in its text form";
    EXPECT_NE(once->Guid(), "authored-but-unused");
    Run(Scene::E1_TheBeginning);
    Enter(*once);
    EXPECT_EQ(enters, 1);
    // The trigger has fired, as the count shows, and still there is no pair to write.
    EXPECT_TRUE(model->SaveableData().GatherUpdates().GetPairs().empty());
}

TEST_F(SingleEnterTriggerTest, ASavedValueThatIsNoBooleanReadsFalseAndIsLoggedOnce) {
    Brask::BraskLogCapture log;
    Brask::ModelDataUpdates saved(Brask::DataGroupKey::SingleEnterTriggerModel, Brask::Version(1, 0));
    for (const std::string guid : {"a", "b"}) {
        const std::string key = "SingleEnterTrigger_E1_TheBeginning_" + guid;
        saved.Add(key, std::string("maybe"));
        // The key is registered as well as the value, and the service's own data is saved below,
        // so that the restarted service finds both as after a real run.
        Saving().RegisterCompositeDataKey(Brask::DataGroupKey::SingleEnterTriggerModel, key);
    }
    ASSERT_TRUE(Saving().Save(saved));
    Saving().SaveableData().Save();
    Restart();
    SingleEnterTrigger* a = Trigger("a");
    SingleEnterTrigger* b = Trigger("b");
    Run(Scene::E1_TheBeginning);
    EXPECT_FALSE(a->Entered());
    EXPECT_FALSE(b->Entered());
    // Two values are damaged, so an error for each of them would make 2 here.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    Enter(*b);
    EXPECT_EQ(enters, 1) << "the damaged state does not block the trigger";
}

TEST_F(SingleEnterTriggerTest, InitAppliesAStateOnlyOnce) {
    SingleEnterTrigger* gate = Trigger(Gate);
    int initialized = 0;
    // Declared after the counter it captures by reference, so the subscription is gone before the
    // counter is.
    Engine::Subscription onInit(gate->OnInitialized, [&] { ++initialized; });
    gate->Init(true);
    // The second call brings the opposite state, which shows that it is dropped whole: the flag
    // stays true and the event is not raised again.
    gate->Init(false);
    EXPECT_TRUE(gate->Entered());
    EXPECT_FALSE(gate->Dirty()) << "a restored state is nothing to save";
    EXPECT_EQ(initialized, 1);
}

}  // namespace SingleEnterTriggerTestsLocal

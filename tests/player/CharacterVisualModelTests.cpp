/*
 * Runs the visual model on the shipped avatar and checks which tool it shows, which outfit it
 * wears and when an idle interrupt plays. The fixture spawns the avatar first; each test then
 * builds the model, since some need other collaborators. Scripted combat and gathering feed it in
 * two ways, through events it hears and through state it asks for, and the tests use the
 * difference. Time moves only when a test steps frames, with the model updated after the world.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/animation/CustomAnimationPlayer.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/EquipmentVisualOverridesSettings.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/ICharacterCombatEvents.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/CharacterVisual.h"
#include "player/character/CharacterVisualModel.h"
#include "player/character/FlareModel.h"
#include "player/gathering/GatheringToolView.h"
#include "player/gathering/ICharacterGatheringEvents.h"
#include "tests/player/CharacterTemplateTypes.h"
#include "tests/player/ScriptedCombatEvents.h"
#include "tests/support/QuietGatheringEvents.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace CharacterVisualModelTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::EquipmentSlot;

constexpr float kFrame = 1.0f / 30.0f;

// Gathering under test control. Set changes the state and raises the event, while writing busy
// directly changes only the answer given when the model asks.
class FakeGathering : public Tests::QuietGatheringEvents {
public:
    void Set(bool value) {
        // The flag changes before the event is raised, so a listener that asks whether gathering
        // is busy gets the new answer.
        busy = value;
        (value ? started : stopped).Raise();
    }
    bool busy = false;
};

// Equal minimum and maximum pin the interval at exactly 5 seconds, which lets the tests predict
// the frame of an interrupt. The only default outfit piece is the mesh Coat.
constexpr const char* kSettings = R"({
  "_idleInterruptTimeIntervalRange": {"_min": 5, "_max": 5},
  "_defaultOutfit": [{"_slot": "Outfit", "_assets": {"_mesh": "Coat", "_material": ""}}],
  "_defaultAnimations": [{"_animationId": "Walk", "_clip": "animation/clips/Walk.json"},
                         {"_animationId": "WalkCold", "_clip": "animation/clips/WalkCold.json"},
                         {"_animationId": "Run", "_clip": "animation/clips/Run.json"}],
  "_idleInterruptAnimations": [{"_clipVariations": ["animation/clips/Interrupt.json"]}]})";

// The shipped avatar holding the main tool on its back, with a small
// character settings asset (a default coat, an interrupt every 5 s).
class VisualModelFixture : public ::testing::Test {
protected:
    // Types must be registered before the template is loaded and instantiated, because its
    // components are looked up by name.
    VisualModelFixture() {
        auto& types = Engine::TypeRegistry::Global();
        Tundralis::RegisterItemsTypes(types);
        RegisterCharacterTemplateTypes(types);
        avatar = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Character"));
        character = avatar->GetComponent<Character>();
        visual = dynamic_cast<CharacterVisual*>(character->Visual());
        animation = dynamic_cast<CharacterAnimation*>(character->AnimationComponent());
        visual->UpdateToolTemplate(&host.GetRuntime().LoadTemplate("MainToolView"), nullptr);
        // The settings are filled from the text above instead of a shipped asset;
        // OnAfterDeserialize has to follow ReadFields, as it works on the fields just read.
        const nlohmann::json fields = nlohmann::json::parse(kSettings);
        Engine::FieldReader reader(&fields, nullptr, "CharacterSettings");
        settings.ReadFields(reader);
        settings.OnAfterDeserialize();
        // The handle is kept as a member because Make takes the overrides from it later.
        overridesHandle = catalogue.LoadAsset<Tundralis::EquipmentVisualOverridesSettings>(
            "Settings/EquipmentVisualOverridesSettings");
        character->GetTransform()->SetPosition({0, 0, 0});
        character->Init(100.0f);
        avatar->SetActive(true);
    }
    ~VisualModelFixture() override {
        // Runs before any member is destroyed, so the model lets go while the avatar, the events
        // and the fakes still exist. The check covers a test that ends without having made a
        // model.
        if (model) model->Dispose();
    }

    // The callbacks capture the fixture and read its fields at each call, so a test can change
    // joystickHeld or busy after the model is made and the model sees it.
    void Make() {
        CharacterVisualModel::Collaborators collaborators;
        collaborators.character = character;
        collaborators.settings = &settings;
        collaborators.gathering = &gathering;
        collaborators.gatheringBusy = [this] { return gathering.busy; };
        collaborators.combat = &combat;
        collaborators.combatEnabled = [] { return true; };
        collaborators.overrides = overridesHandle.ResultAs<Tundralis::EquipmentVisualOverridesSettings>();
        collaborators.latestReachedTaskNumber = [] { return 0; };
        collaborators.lastTaskNumber = [] { return 10; };
        collaborators.movementStarted = &movementStarted;
        collaborators.joystickIdle = [this] { return !joystickHeld; };
        collaborators.clock = [] { return Engine::Time::ScaledTime(); };
        model = std::make_unique<CharacterVisualModel>(std::move(collaborators));
    }
    // Frames of the model and the world.
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 4.9 s gives 147 frames and 0.2 s gives 6. Plain
        // truncation could lose a frame when the division lands just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            // The world steps first, so the model's clock already shows the new time when Update
            // reads it.
            host.StepFrames(1, kFrame);
            model->Update();
        }
    }
    // Gives the name of the mesh on the avatar's body, or an empty string when the child, its
    // renderer or its mesh is missing, so a failed lookup shows as a mismatch and not a crash.
    std::string OutfitMesh() const {
        const auto* body = avatar->GetTransform().Find("Model/Body");
        const auto* renderer = body != nullptr ? body->GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
        return renderer != nullptr && renderer->GetSharedMesh() != nullptr ? renderer->GetSharedMesh()->GetName() : "";
    }

    // Declaration order matters: the catalogue is built from the host's runtime, and the model,
    // declared last, is destroyed first, before everything it points to.
    Tests::TestHost host{Tests::ShippedContentDir()};
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle overridesHandle;
    Engine::GameObject* avatar = nullptr;
    Character* character = nullptr;
    CharacterVisual* visual = nullptr;
    CharacterAnimation* animation = nullptr;
    CharacterSettings settings;
    ScriptedCombatEvents combat;
    FakeGathering gathering;
    Engine::Event<> movementStarted;
    bool joystickHeld = false;
    std::unique_ptr<CharacterVisualModel> model;
};

TEST_F(VisualModelFixture, GatheringBeatsCombatAndLeavingCombatPutsTheToolAway) {
    Make();
    combat.Set(CharacterCombatState::Melee);
    EXPECT_TRUE(visual->IsToolActive()) << "melee shows the tool at once";
    // The state is written without Set, so the tool stays as it is until the gathering events
    // below make the model choose again.
    combat.state = CharacterCombatState::Shooting;
    gathering.Set(true);
    EXPECT_TRUE(visual->IsToolActive()) << "gathering wins over shooting";
    // When gathering stops, the model falls back to the combat state as it is now, Shooting, and
    // not to the Melee passed to Set earlier.
    gathering.Set(false);
    EXPECT_FALSE(visual->IsToolActive()) << "shooting shows no tool";
    combat.Set(CharacterCombatState::NotInCombat);
    EXPECT_FALSE(visual->IsToolActive());
    EXPECT_TRUE(visual->AreHandsEmpty());
}

// While an override group is applied it owns its slots: an outfit update must not bring the coat
// back, and a slot outside the group, such as Backpack, stays free. Resetting puts the default on
// again, and a second reset does nothing.
TEST_F(VisualModelFixture, TheDefaultOutfitIsWornAndTheThermoSuitOverrideHoldsItBack) {
    Make();
    EXPECT_EQ(OutfitMesh(), "Coat");
    model->ApplyEquipmentVisualOverrides(static_cast<Tundralis::EquipmentVisualOverridesGroupId>(7));
    EXPECT_EQ(model->EquipmentVisualOverridesGroup(), nullptr) << "an unknown group changes nothing";
    EXPECT_EQ(OutfitMesh(), "Coat");
    model->ApplyEquipmentVisualOverrides(Tundralis::EquipmentVisualOverridesGroupId::ThermoSuit);
    EXPECT_EQ(OutfitMesh(), "ThermoSuit");
    EXPECT_TRUE(model->CheckSlotVisualOverriden(EquipmentSlot::Outfit));
    EXPECT_FALSE(model->CheckSlotVisualOverriden(EquipmentSlot::Backpack));
    model->TryUpdateOutfit(EquipmentSlot::Outfit);  // an outfit change while the suit is on
    EXPECT_EQ(OutfitMesh(), "ThermoSuit");
    model->ResetEquipmentVisualOverrides();
    EXPECT_EQ(OutfitMesh(), "Coat");
    EXPECT_EQ(model->EquipmentVisualOverridesGroup(), nullptr);
    model->ResetEquipmentVisualOverrides();  // nothing applied: nothing happens
    EXPECT_EQ(OutfitMesh(), "Coat");
}

// Frames are stepped to either side of the 5 second interval: 147 frames reach 4.9 s, and 6 more
// reach 5.1 s.
TEST_F(VisualModelFixture, AnInterruptComesAfterOneIntervalOnlyWhileNothingBlocksIt) {
    Make();
    ASSERT_TRUE(model->IsInterruptRoutineRunning());
    Seconds(4.9f);
    EXPECT_FALSE(model->IsInterruptActive());
    Seconds(0.2f);
    EXPECT_TRUE(model->IsInterruptActive());
    EXPECT_TRUE(animation->GetAnimator()->GetBool("IsInterrupting"));
    // No frame is stepped after this, so the event itself must end the interrupt and clear the
    // animator flag, without waiting for an Update.
    movementStarted.Raise();
    EXPECT_FALSE(model->IsInterruptActive());
    EXPECT_FALSE(animation->GetAnimator()->GetBool("IsInterrupting"));
}

// Each case turns on exactly one blocker, so a failure points to the condition that was not
// respected.
struct BlockCase {
    const char* name;
    bool joystick;
    bool gatheringBusy;
    CharacterCombatState combat;
};

class InterruptBlockTest : public VisualModelFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(InterruptBlockTest, NoInterruptStarts) {
    Make();
    joystickHeld = GetParam().joystick;
    // Gathering and combat are set without raising events, so the model has to ask for their state
    // when an interrupt falls due.
    gathering.busy = GetParam().gatheringBusy;
    combat.state = GetParam().combat;
    // Eleven seconds span two intervals of 5, so the block must hold when the second one ends as
    // well as the first.
    Seconds(11.0f);
    EXPECT_FALSE(model->IsInterruptActive());
}

INSTANTIATE_TEST_SUITE_P(Blocks, InterruptBlockTest,
                         ::testing::Values(BlockCase{"JoystickHeld", true, false, CharacterCombatState::NotInCombat},
                                           BlockCase{"Gathering", false, true, CharacterCombatState::NotInCombat},
                                           BlockCase{"InCombat", false, false, CharacterCombatState::InCombat}),
                         [](const auto& info) { return std::string(info.param.name); });

// The model gets a flare model but no joystick, gathering or combat collaborators, which leaves
// the held flare as the only thing that can block. Once it is put down, an interrupt must come
// within 5.1 s, just over one interval.
TEST_F(VisualModelFixture, NoInterruptWhileAFlareIsHeld) {
    CharacterInteractionModel interaction(*character);
    FlareModel::Collaborators flareParts;
    flareParts.interaction = &interaction;
    FlareModel flares(std::move(flareParts));
    flares.HandleHoldingFlare(true);
    CharacterVisualModel::Collaborators collaborators;
    collaborators.character = character;
    collaborators.settings = &settings;
    collaborators.flares = &flares;
    collaborators.latestReachedTaskNumber = [] { return 0; };
    collaborators.lastTaskNumber = [] { return 10; };
    collaborators.clock = [] { return Engine::Time::ScaledTime(); };
    model = std::make_unique<CharacterVisualModel>(std::move(collaborators));
    Seconds(11.0f);
    EXPECT_FALSE(model->IsInterruptActive());
    flares.HandleHoldingFlare(false);
    Seconds(5.1f);
    EXPECT_TRUE(model->IsInterruptActive());
    // The flare model goes first because it was given a pointer to the interaction model.
    flares.Dispose();
    interaction.Dispose();
}

// The interrupt entry in the settings names no end. It holds at task 0 of 10, where the other
// tests see interrupts, but not at 10 of 10, and with no valid entry the routine does not start at
// all. That is decided on construction, so no frame is stepped.
TEST_F(VisualModelFixture, AtTheLastTaskAnEntryWithoutEndNoLongerHolds) {
    CharacterVisualModel::Collaborators collaborators;
    collaborators.character = character;
    collaborators.settings = &settings;
    collaborators.latestReachedTaskNumber = [] { return 10; };
    collaborators.lastTaskNumber = [] { return 10; };
    model = std::make_unique<CharacterVisualModel>(std::move(collaborators));
    EXPECT_FALSE(model->IsInterruptRoutineRunning());
}

}  // namespace CharacterVisualModelTestsLocal
}  // namespace PlayerTests

/*
 * Plays one radio message through real windows, with fakes for the interaction events and the task
 * sequence. The fixture wires a spot, a message and two tasks into a model, which reacts when the
 * interaction fake raises its events. The test follows control from the start event to the go
 * window, by button clicks into the panel and back, and reads the outcome from the UI and from the
 * updates the fake sequence recorded. The go window comes and goes across frames, so those checks
 * poll, while the panel is checked straight after each click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/radio/RadioGoWindow.h"
#include "crafting/radio/RadioModel.h"
#include "crafting/radio/RadioSettings.h"
#include "crafting/radio/RadioSpot.h"
#include "crafting/radio/RadioWindow.h"
#include "crafting/radio/RadioWindows.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/audio/RegisterPlatformAudioTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "tests/crafting/RadioTestSupport.h"
#include "tests/hud/HudWorld.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/world/UIOwner.h"

namespace HudTests {
namespace RadioWindowsFlowTestsLocal {

// The radio over the game's own UI: its go window on the spot's owner and its
// panel in the overlaying layer, made from the shipped templates.
class RadioWindowsFlowTest : public HudFixture {
protected:
    RadioWindowsFlowTest() {
        // The HUD world registers no audio; the panel's speaker is an audio source.
        Engine::RegisterPlatformAudioTypes(Engine::TypeRegistry::Global());
        camera = Engine::GameObject::Create("GameplayCamera")->AddComponent<Engine::Camera>();
        ui->InjectCameraForWorldWindows(camera);
        Engine::GameObject* object = Engine::GameObject::Create("Radio");
        // Kept inactive until the guid and the UI owner are set, so the activation at the end
        // finds the spot fully wired.
        object->SetActive(false);
        object->GetTransform().SetPosition({0, 0, 10});
        owner = object->AddComponent<Brask::UICore::UIOwner>();
        owner->AddRenderer(object->AddComponent<Engine::Renderer>());
        spot = object->AddComponent<Tundralis::RadioSpot>();
        spot->SetGuid("radio-spot");
        spot->SetUIOwner(owner);
        object->SetActive(true);

        listenTask.SetName("Lb");
        completeTask.SetName("c2");
        Tundralis::RadioData message;
        message._startRadioTask = &listenTask;
        message._completeRadioTask = &completeTask;
        message._text = "Anyone out there?";
        message._xCoordinate = 47.5;
        message._yCoordinate = -122.25;
        // Must equal the guid given to the spot above, as this string ties the message to it.
        settings._radioSpotGuid = "radio-spot";
        settings._radioData = {message};

        auto sequence = std::make_shared<CraftingTests::FakeRadioTasks>();
        // Uses the names given to the two tasks above. Position 1, counted from zero, is Lb, the
        // task that starts the message, so the message is due and c2 still lies ahead.
        sequence->Set("s0 Lb c2");
        sequence->current = 1;
        // The local shared pointer ends with this constructor, so the raw one stays valid only
        // while the model holds the sequence.
        tasks = sequence.get();
        Tundralis::RadioModel::Collaborators c;
        c.interactionStarted = &interaction;
        c.interactionEnded = &interaction;
        c.windows = std::make_shared<Tundralis::RadioWindows>(*ui);
        model = std::make_unique<Tundralis::RadioModel>(settings, sequence, std::move(c));
    }
    // Disposes the model while the UI and the interaction fake it was given still exist.
    ~RadioWindowsFlowTest() override {
        if (model != nullptr) model->Dispose();
    }
    static void Click(Engine::Component& root, const char* path) {
        root.GetGameObject()->GetTransform().Find(path)->GetGameObject()->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    }
    // The shown panel: pooled ones wait inactive.
    Tundralis::RadioWindow* Panel() {
        for (Tundralis::RadioWindow* panel : host.GetRuntime().FindObjectsOfType<Tundralis::RadioWindow>())
            if (panel->GetGameObject()->IsActiveInHierarchy()) return panel;
        return nullptr;
    }

    Engine::Camera* camera = nullptr;
    Brask::UICore::UIOwner* owner = nullptr;
    Tundralis::RadioSpot* spot = nullptr;
    Engine::ScriptableObject listenTask;
    Engine::ScriptableObject completeTask;
    Tundralis::RadioSettings settings;
    CraftingTests::FakeRadioInteraction interaction;
    CraftingTests::FakeRadioTasks* tasks = nullptr;
    // Declared after the tasks, settings and interaction fake, so it is destroyed before them.
    std::unique_ptr<Tundralis::RadioModel> model;
};

TEST_F(RadioWindowsFlowTest, TheGoWindowOpensThePanelWhoseBackAfterPlayingMarksTheTaskPlayed) {
    interaction.started.Raise(*spot);
    Tundralis::RadioGoWindow* go = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return ui->TryGetWorldWindow<Tundralis::RadioGoWindow>(owner, go); }));
    ASSERT_NE(go->ViewModel(), nullptr);
    Click(*go, "Panel/UseRadio");

    ASSERT_TRUE(ui->HasOverlayingPanel<Tundralis::RadioWindow>());
    EXPECT_TRUE(FramesUntil([&] { return !ui->WorldObjectHasWindow<Tundralis::RadioGoWindow>(owner); }));
    Tundralis::RadioWindow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const auto* state = panel->GetGameObject()->GetTransform().Find("Panel/State")->GetGameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(state->GetText(), "1 MESSAGE\nRECEIVED");

    Click(*panel, "Panel/Message/Play");
    // Back is pressed only two frames into playing, so the message need not be heard to its end to
    // count as played.
    host.StepFrames(2);
    Click(*panel, "Panel/Back");
    EXPECT_FALSE(ui->HasOverlayingPanel<Tundralis::RadioWindow>());
    EXPECT_FALSE(panel->IsPlaying());
    // Comparing the whole vector also proves that Lb was reported once and that c2 was left alone.
    EXPECT_EQ(tasks->updates, std::vector<std::string>{"Lb=1"});
    // The interaction is still running, so closing the panel brings the go window back until the
    // ended event below.
    EXPECT_TRUE(FramesUntil([&] { return ui->WorldObjectHasWindow<Tundralis::RadioGoWindow>(owner); }));

    interaction.ended.Raise(*spot);
    EXPECT_TRUE(FramesUntil([&] { return !ui->WorldObjectHasWindow<Tundralis::RadioGoWindow>(owner); }));
}

}  // namespace RadioWindowsFlowTestsLocal
}  // namespace HudTests

/*
 * Sets up what a test of the expedition goal model needs: a chunk with a recording goal handler, a
 * vehicle on a spline, a chunk config, and a model whose window callbacks write text lines. A test
 * makes settings, passes them to Initialise, and the loader event raised there brings the chunk to
 * the model. From then on the handler and the window callbacks append to the same journal, so a
 * test can compare the order of calls across both. View models announced by the model are
 * collected separately in views.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingModel.h"
#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/goals/ChunkGoalHandlerBase.h"
#include "expeditions/goals/ChunkGoalSettings.h"
#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/ExpeditionChunkGoalModel.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/run/ExpeditionLoaderModel.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "tests/expeditions/NoModels.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {

// A goal done when the test says so.
class TestGoalSettings : public Tundralis::Gameplay::ChunkGoalSettings {
public:
    ENGINE_CLASS(TestGoalSettings, ChunkGoalSettings)
    static constexpr const char* GoalTypeName = "Tests.Expeditions.TestGoal";
    // The settings name their goal class by this string, so it has to equal the name the fixture
    // registers TestGoal under.
    const char* GoalType() const override { return GoalTypeName; }
};

class TestGoal : public Tundralis::Gameplay::OneShotChunkGoal<TestGoalSettings> {
public:
    ENGINE_CLASS(TestGoal, OneShotChunkGoal<TestGoalSettings>)
    using OneShotChunkGoal::OneShotChunkGoal;
    // Trigger raises progress and, the first time, completion; a test calls this where a real goal
    // would react to the game.
    void Finish() { Trigger(); }
};

using TestHandlerBase = Tundralis::Gameplay::ChunkGoalHandlerBase<TestGoal, TestGoalSettings>;

// Writes what the goal model asks of it into the fixture's journal.
class TestGoalHandler : public TestHandlerBase {
public:
    ENGINE_CLASS(TestGoalHandler, TestHandlerBase)
    void OnGoalDisplayed(const SerializableGuid& id) override { Write("displayed " + *id.Value); }
    void ChunkLoaded() override { Write("chunk loaded"); }
    void LoadProgress(const Tundralis::Gameplay::ChunkGoalHandlerData& record) override {
        // Written before the base applies the record, so the line stands ahead of anything the
        // restore itself causes. Goal "a" restored with value 1 gives "record a=1". The id must
        // hold a value, as it is dereferenced.
        Write("record " + *record.goalID.Value + "=" + std::to_string(record.currentValue));
        TestHandlerBase::LoadProgress(record);
    }
    void Init(Tundralis::IModelsHolder& models, const std::vector<Tundralis::Gameplay::ChunkGoal*>& goals) override {
        // The base starts from a clean slate through Dispose: not the model's call.
        _initialising = true;
        // The base calls Dispose from inside Init; with the flag up, that call still clears the
        // base but leaves no "disposed" line.
        TestHandlerBase::Init(models, goals);
        _initialising = false;
    }
    void Dispose() override {
        if (!_initialising) Write("disposed");
        TestHandlerBase::Dispose();
    }
    // Not owned. While it is null, Write drops its lines, so a handler without a journal still
    // works.
    std::vector<std::string>* journal = nullptr;

private:
    bool _initialising = false;
    void Write(std::string line) {
        if (journal != nullptr) journal->push_back(std::move(line));
    }
};

// The avatar walking up to and away from interactables.
class Interactions : public Tundralis::Gameplay::IInteractionStartedSource,
                     public Tundralis::Gameplay::IInteractionEndedSource {
public:
    // Both accessors return the public members below, so a test that raises started or ended
    // directly reaches whoever subscribed through the interfaces.
    Engine::Event<Tundralis::Gameplay::IInteractable&>& InteractionStartedEvent() override { return started; }
    Engine::Event<Tundralis::Gameplay::IInteractable&>& InteractionEndedEvent() override { return ended; }
    Engine::Event<Tundralis::Gameplay::IInteractable&> started;
    Engine::Event<Tundralis::Gameplay::IInteractable&> ended;
};

// An adventure chunk with a test-goal handler, its config, the ride, the path
// and its vehicle, and the goal model over them; chunk events come from a
// loader the fixture raises by hand.
class ChunkGoalModelFixture : public ::testing::Test {
protected:
    ChunkGoalModelFixture() {
        auto& types = Engine::TypeRegistry::Global();
        Tundralis::Gameplay::RegisterExpeditionsTypes(types);
        // Registered under the very name TestGoalSettings::GoalType returns; without it the
        // settings could not be turned into a goal.
        Tundralis::Gameplay::RegisterChunkGoal<TestGoal>(types, TestGoalSettings::GoalTypeName);
        auto* vehicleObject = Engine::GameObject::Create("Vehicle");
        vehicle = vehicleObject->AddComponent<Tundralis::Gameplay::DriveVehicle>();
        spline = Engine::GameObject::Create("DrivingSpline")->AddComponent<Tundralis::Gameplay::DrivingSpline>();
        spline->SetVehicle(vehicle);
        chunk = Engine::GameObject::Create("Chunk")->AddComponent<Tundralis::Gameplay::AdventureChunk>();
        handler = chunk->GetGameObject()->AddComponent<TestGoalHandler>();
        handler->journal = &journal;
        // Comes after the handler was added to the chunk's object, since the chunk can gather just
        // what is already there.
        chunk->GatherHandlers();
        config = std::make_unique<Tundralis::Gameplay::AdventureChunkConfig>();
        config->SetChunkID(SerializableGuid("chunk-a"));
    }

    // The settings live behind a unique_ptr, so the returned reference stays good while the list
    // grows. Settings("a") has the id "a" and the description "Goal a".
    TestGoalSettings& Settings(const std::string& id) {
        auto settings = std::make_unique<TestGoalSettings>();
        settings->SetGoalID(SerializableGuid(id));
        settings->SetDescription("Goal " + id);
        owned.push_back(std::move(settings));
        return *owned.back();
    }

    // Builds the model on the first call and returns the same one afterwards, so the view model
    // subscription is made once.
    Tundralis::Gameplay::ExpeditionChunkGoalModel& Model() {
        if (model == nullptr) {
            Tundralis::Gameplay::ExpeditionChunkGoalModel::Collaborators c;
            c.driving = &driving;
            c.loader = &loader;
            c.spline = spline;
            c.interactionStarted = &interactions;
            c.interactionEnded = &interactions;
            c.goalViews.isHudFullyVisible = [] { return true; };
            c.showNotice = [this](Tundralis::Gameplay::DriveVehicle&) { journal.push_back("notice"); };
            // The callback that comes with the window is dropped: the journal shows that the
            // window was asked for, and nothing behind its button runs.
            c.showLeaveWindow = [this](Tundralis::Gameplay::DriveVehicle&, std::function<void()>) {
                journal.push_back("leave window");
            };
            c.hideVehicleWindows = [this](Tundralis::Gameplay::DriveVehicle&) { journal.push_back("windows hidden"); };
            model = std::make_unique<Tundralis::Gameplay::ExpeditionChunkGoalModel>(models, std::move(c));
            shown = Engine::Subscription(model->GoalViewModelChanged, [this](const auto& viewModel) {
                views.push_back(viewModel);
            });
        }
        return *model;
    }

    // The loader's notification that the chunk became current.
    void Initialise(std::vector<const Tundralis::Gameplay::ChunkGoalSettings*> goals) {
        config->SetGoalSettings(std::move(goals));
        Model();
        loader.OnAdventureChunkInitialized.Raise(*chunk, *config);
    }

    // Uses model directly, so Model() or Initialise() must have run. The result is null when the
    // goal at that index is of another class.
    TestGoal* Goal(size_t index) const { return dynamic_cast<TestGoal*>(model->AllChunkGoals().at(index)); }
    // Counts 90 frames to the second, and one more so that a fraction cut off by the cast cannot
    // end the wait early: 0.5 gives 45 + 1 = 46 frames, and 0 still steps one.
    void Wait(float seconds) { host.StepFrames(static_cast<int>(seconds * 90.0f) + 1); }

    // Declared first, so it is built before the constructor creates game objects and destroyed
    // after the other members.
    Tests::TestHost host;
    Brask::BraskLogCapture brask;
    NoModels models;
    Interactions interactions;
    Tundralis::Gameplay::DrivingModel driving{Tundralis::Gameplay::DrivingModel::Collaborators{}};
    Tundralis::Gameplay::ExpeditionLoaderModel loader{models, Tundralis::Gameplay::ExpeditionLoaderModel::Collaborators{}};
    // This pointer and the three after it own nothing: the components belong to the game objects
    // made in the constructor.
    Tundralis::Gameplay::DriveVehicle* vehicle = nullptr;
    Tundralis::Gameplay::DrivingSpline* spline = nullptr;
    Tundralis::Gameplay::AdventureChunk* chunk = nullptr;
    TestGoalHandler* handler = nullptr;
    std::unique_ptr<Tundralis::Gameplay::AdventureChunkConfig> config;
    std::vector<std::unique_ptr<TestGoalSettings>> owned;
    std::vector<std::shared_ptr<Tundralis::Gameplay::ExpeditionTaskGoalViewModel>> views;
    std::vector<std::string> journal;
    // Last: it goes first, while what it writes into still exists.
    std::unique_ptr<Tundralis::Gameplay::ExpeditionChunkGoalModel> model;
    // Declared after the model and so destroyed before it: the subscription does not outlive the
    // event it was made on.
    Engine::Subscription shown;
};

}  // namespace ExpeditionsTests

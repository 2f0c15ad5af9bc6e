#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/IDisposable.h"
#include "platform/async/Routine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "spine/models/ILateUpdateListener.h"
#include "spine/models/IOnApplicationFocusListener.h"
#include "spine/models/IOnApplicationPauseListener.h"
#include "spine/models/IOnApplicationQuitListener.h"
#include "spine/models/IOnBeforeApplicationFocusListener.h"
#include "spine/models/IOnBeforeApplicationQuitListener.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/IUpdateListenerNotPausable.h"
#include "spine/models/ModelBase.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/GameStateCreators.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/saving/SavingModel.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TestHost.h"

namespace RootTests {

// Everything the fakes do, in order, as "<name>.<call>".
using Journal = std::vector<std::string>;

// A model that is every kind of listener and writes down each call.
class JournalModel : public Tundralis::ModelBase,
                     public virtual Tundralis::IUpdateListener,
                     public Tundralis::ILateUpdateListener,
                     public Tundralis::IOnBeforeApplicationFocusListener,
                     public Tundralis::IOnApplicationFocusListener,
                     public Tundralis::IOnApplicationPauseListener,
                     public Tundralis::IOnBeforeApplicationQuitListener,
                     public Tundralis::IOnApplicationQuitListener,
                     public Brask::IDisposable {
public:
    JournalModel(std::string name, Journal& journal, Tundralis::Scene scene = Tundralis::Scene::None)
        : ModelBase(scene), _name(std::move(name)), _journal(journal) {}

    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnBeforeApplicationFocus(bool focus) override { Write(std::string("BeforeFocus:") + (focus ? "1" : "0")); }
    void OnApplicationFocus(bool focus) override { Write(std::string("Focus:") + (focus ? "1" : "0")); }
    void OnApplicationPause(bool pause) override { Write(std::string("Pause:") + (pause ? "1" : "0")); }
    void OnBeforeApplicationQuit() override { Write("BeforeQuit"); }
    void OnApplicationQuit() override { Write("Quit"); }
    void Dispose() override {
        ++disposeCount;
        Write("Dispose");
    }

    // Frames the assets take; the model stays loading while they do.
    int assetFrames = 0;
    int disposeCount = 0;

protected:
    bool AreAssetsLoaded() override { return assetFrames-- <= 0; }
    void Write(const std::string& call) { _journal.push_back(_name + "." + call); }

private:
    std::string _name;
    Journal& _journal;
};

class NotPausableModel : public JournalModel, public Tundralis::IUpdateListenerNotPausable {
public:
    using JournalModel::JournalModel;
    bool IsLoaded() const override { return JournalModel::IsLoaded(); }
};

// A model with a data group of its own, counted when gathered.
class SavedModel : public JournalModel {
public:
    SavedModel(std::string name, Journal& journal, Brask::DataGroupKey group)
        : JournalModel(std::move(name), journal), data(group) {}
    Tundralis::ModelDataBase& SaveableData() override { return data; }
    SpineTests::TestData data;
};

using ModelFactory = std::function<std::unique_ptr<Tundralis::IModel>()>;

// A state whose models the test lists; it writes down what the root asks of it.
class FakeState : public Tundralis::GameStateBase {
public:
    FakeState(Tundralis::IPersistentModelsHolder& holder, std::string name, Tundralis::GameStateType type,
              Journal& journal)
        : GameStateBase(holder), _name(std::move(name)), _type(type), _journal(journal) {}

    Tundralis::GameStateType GetStateType() const override { return _type; }
    int GetTotalModelsCount() const override { return static_cast<int>(models.size()); }
    Tundralis::Scene GetRequiredScene() const override { return requiredScene; }

    void Update() override {
        _journal.push_back(_name + ".Update");
        GameStateBase::Update();
    }
    void LateUpdate() override {
        _journal.push_back(_name + ".LateUpdate");
        GameStateBase::LateUpdate();
    }
    void OnApplicationFocus(bool focus) override {
        focusSeen.push_back({focus, Tundralis::Game::IsInFocus()});
        GameStateBase::OnApplicationFocus(focus);
    }
    void OnApplicationPause(bool pause) override {
        _journal.push_back(_name + ".AppPause:" + (pause ? "1" : "0"));
        GameStateBase::OnApplicationPause(pause);
    }
    void OnApplicationQuit() override {
        _journal.push_back(_name + ".AppQuit");
        GameStateBase::OnApplicationQuit();
    }

    std::vector<std::pair<std::type_index, ModelFactory>> models;
    Tundralis::Scene requiredScene = Tundralis::Scene::None;
    // Frames CreateModelsAsync waits before creating anything (-1: forever).
    int framesBeforeModels = 0;
    int loadingFrames = 0;  // frames the loading routine has run
    std::vector<std::pair<bool, bool>> focusSeen;  // (new value, IsInFocus at the call)

protected:
    Engine::Routine CreateModelsAsync() override {
        for (int i = 0; framesBeforeModels < 0 || i < framesBeforeModels; ++i) {
            ++loadingFrames;
            co_yield nullptr;
        }
        for (auto& [type, make] : models) co_yield LoadModel(type, make());
    }
    void OnEnabled() override { _journal.push_back(_name + ".OnEnabled"); }
    void OnDisabled() override { _journal.push_back(_name + ".OnDisabled"); }
    void OnModelsLoaded() override { _journal.push_back(_name + ".OnModelsLoaded"); }

private:
    std::string _name;
    Tundralis::GameStateType _type;
    Journal& _journal;
};

// Marker classes the fake states are registered under.
template <int N>
struct StateClass {};

// One root with its holder on an object of a fresh world, per test. The
// saving coordinator is made anew and its file goes to a fresh folder.
class RootFixture : public ::testing::Test {
protected:
    RootFixture() { Tundralis::SavingModel::DestroyInstance(); }
    ~RootFixture() override {
        if (game != nullptr) host.GetRuntime().SendApplicationFocus(true);
        Tundralis::Game::Pause(false);
        Tundralis::Game::UnblockPauseWindow();
        // The world goes first: its holder still lists the coordinator.
        _world.reset();
        Engine::Time::SetTimeScale(1.0f);
        Tundralis::SavingModel::DestroyInstance();
    }

    // A state of `type` registered under StateClass<N>.
    template <int N>
    Tundralis::GameStateCreator State(std::string name, Tundralis::GameStateType type,
                                      std::function<void(FakeState&)> setUp = {}) {
        return Tundralis::GameStateCreator{
            std::type_index(typeid(StateClass<N>)),
            [this, name, type, setUp](Tundralis::PersistentModelsHolder& persistent, Tundralis::Game&) {
                auto state = std::make_unique<FakeState>(persistent, name, type, journal);
                if (setUp) setUp(*state);
                states.push_back(state.get());
                return std::unique_ptr<Tundralis::GameStateBase>(std::move(state));
            }};
    }

    // Builds and wakes the root: persistent steps, then the states (the first one is entered).
    Tundralis::Game& MakeGame(std::vector<Tundralis::PersistentModelStep> steps,
                              std::vector<Tundralis::GameStateCreator> creators,
                              const std::function<void(Tundralis::Game&)>& beforeAwake = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("Game");
        object->SetActive(false);
        holder = object->AddComponent<Tundralis::PersistentModelsHolder>();
        holder->SetSteps(std::move(steps));
        game = object->AddComponent<Tundralis::Game>();
        game->SetPersistentModelsHolder(holder);
        Tundralis::GameStateCreators list;
        list.startState = creators.empty() ? std::type_index(typeid(void)) : creators.front().stateClass;
        list.creators = std::move(creators);
        game->SetStateCreators(std::move(list));
        if (beforeAwake) beforeAwake(*game);
        object->SetActive(true);
        return *game;
    }

    void Step(int frames = 1) { host.StepFrames(frames); }

    Tests::ScopedDataFolder folder;
    Journal journal;  // before the world: the root's states write to it as they go

private:
    std::optional<Tests::TestHost> _world{std::in_place};

protected:
    Tests::TestHost& host = *_world;
    std::vector<FakeState*> states;
    Tundralis::PersistentModelsHolder* holder = nullptr;
    Tundralis::Game* game = nullptr;
};

// The class a persistent fake is registered under.
template <int N>
struct PersistentClass {};

// A persistent model step making a JournalModel registered under PersistentClass<N>.
template <int N>
Tundralis::PersistentModelStep JournalStep(std::string name, Journal& journal, bool sync = false,
                                           int assetFrames = 0) {
    auto make = [name, &journal, assetFrames](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
        auto model = std::make_unique<JournalModel>(name, journal);
        model->assetFrames = assetFrames;
        Tundralis::CreatedModel created = Tundralis::CreatedModel::Own(std::move(model));
        created.type = std::type_index(typeid(PersistentClass<N>));
        return created;
    };
    return sync ? Tundralis::PersistentModelStep::Sync(name, make) : Tundralis::PersistentModelStep::Routine(name, make);
}

}  // namespace RootTests

/*
 * Builds the persistent models and game states in code, runs them on a test host and records what
 * the game asks of the UI. A test first sets the public fields of GameWorld, then calls Start,
 * which writes settings content, an optional save, the holder with its 41 steps, and last the
 * game. From there the test steps frames and looks at models and states through the accessors.
 * Fields read by Start have no effect on the built world if changed later, while the flags of a
 * StoryState and the fake app version are read live. The fakes do no work of their own beyond
 * recording calls and running handlers.
 */
#pragma once

// A whole game of the spine for the loading, scene-switching and story tests:
// the real root, persistent holder, Loading and scene-switching states and the
// spine's persistent models, with a fake UI facade behind the spine's narrow
// UI interfaces, filler models in the places of the subsystems not built here,
// and story states whose model loading the test holds back.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/save/ModelDataUpdates.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/Routine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/core/PellumoManager.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/loading/GameLoadingModel.h"
#include "spine/loading/GameStateLoading.h"
#include "spine/loading/IGameLoadingWindow.h"
#include "spine/loading/ILoadingWindowPresenter.h"
#include "spine/loading/ISupportPageOpener.h"
#include "spine/migration/GameUpdateModel.h"
#include "spine/migration/IAppVersionProvider.h"
#include "spine/models/ModelBase.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/progress/IGameEndWindowPresenter.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/GameStateCreators.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/saving/SavingModel.h"
#include "spine/scenes/Scene.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/GameStateSceneSwitching.h"
#include "spine/switching/ISceneLoadingWindow.h"
#include "spine/switching/ISceneLoadingWindowPresenter.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/spine/settings_TestContent.h"

namespace SpineTests {

using Tundralis::GameStateType;
using Tundralis::Scene;

// Records which model the window was bound to and how often. The pointer does not own the model.
class FakeLoadingWindow : public Tundralis::IGameLoadingWindow {
public:
    void Init(Tundralis::GameLoadingModel& loadingModel) override {
        // A second Init replaces the pointer, so boundTo is the latest model while inits still
        // counts both calls.
        boundTo = &loadingModel;
        ++inits;
    }
    Tundralis::GameLoadingModel* boundTo = nullptr;
    int inits = 0;
};

class FakeSceneLoadingWindow : public Tundralis::ISceneLoadingWindow {
public:
    // Kept apart from Init, so a test can see which pictures were asked for even when the window
    // has not been bound to a model.
    void PreInit(const std::string& picture) override { pictures.push_back(picture); }
    void Init(Tundralis::SceneSwitchingModel& model, Tundralis::SettingsModel&) override {
        boundTo = &model;
        ++inits;
    }
    // Pictures in the order of the PreInit calls, repeats included, so the size is also the number
    // of calls.
    std::vector<std::string> pictures;
    Tundralis::SceneSwitchingModel* boundTo = nullptr;
    int inits = 0;
};

// The UI facade as the spine sees it. Windows are created at once; the end of
// a scene-loading window's show is up to the test (the window queue).
class FakeUiModel : public Tundralis::ModelBase,
                    public Tundralis::ILoadingWindowPresenter,
                    public Tundralis::ISceneLoadingWindowPresenter,
                    public Tundralis::IGameEndWindowPresenter,
                    public Tundralis::ISupportPageOpener {
public:
    // The handler runs inside this call, so the caller has its window before the method returns.
    void ShowGameLoadingWindow(Tundralis::ILoadingWindowPresenter::WindowCreatedHandler onCreated) override {
        ++loadingWindowShows;
        onCreated(loadingWindow);
    }

    // Goes into the same list as the hide and release calls, so a test can compare their order.
    // Creating the window does not put it on top: GetSceneLoadingWindowOnTop keeps its old answer
    // until FinishSceneLoadingWindowShow.
    void ShowSceneLoadingWindow(bool smoothUITransition,
                                Tundralis::ISceneLoadingWindowPresenter::WindowCreatedHandler onCreated) override {
        // The flag becomes part of the recorded text, so one comparison of the list checks both
        // the order and the kind of transition.
        calls.push_back(smoothUITransition ? "ShowSceneLoadingWindow(smooth)" : "ShowSceneLoadingWindow");
        onCreated(sceneLoadingWindow);
    }
    void HideAllPanels() override { calls.push_back("HideAllPanels"); }
    void ReleaseAllWorldWindows() override { calls.push_back("ReleaseAllWorldWindows"); }
    void ReleaseAllTooltips() override { calls.push_back("ReleaseAllTooltips"); }
    void ReleaseAllHints() override { calls.push_back("ReleaseAllHints"); }
    // Null until the test finishes a show, which is how a caller meets a window that is created
    // but still queued.
    Tundralis::ISceneLoadingWindow* GetSceneLoadingWindowOnTop() override { return onTop; }
    Engine::SubscriptionId SubscribeUIEntityShowingCompleted(ShowingCompletedHandler handler) override {
        return showingCompleted.Subscribe(std::move(handler));
    }
    bool UnsubscribeUIEntityShowingCompleted(Engine::SubscriptionId id) override {
        return showingCompleted.Unsubscribe(id);
    }

    // The queued show of the scene-loading window has finished its transition.
    void FinishSceneLoadingWindowShow() {
        // Set before the event is raised, because a handler may ask for the window on top while it
        // runs and must find it there.
        onTop = &sceneLoadingWindow;
        showingCompleted.Raise(&sceneLoadingWindow);
    }
    // Completes some view that is not a scene-loading window: handlers get null and onTop stays as
    // it was. Code waiting for its own window must not take this as its signal.
    void FinishOtherViewShow() { showingCompleted.Raise(nullptr); }

    void ShowGameEndWindow() override { ++gameEndWindowShows; }
    void ShowSupportPage() override { ++supportPageOpens; }

    FakeLoadingWindow loadingWindow;
    FakeSceneLoadingWindow sceneLoadingWindow;
    // Set by FinishSceneLoadingWindowShow and not cleared by any method here; a test that needs
    // the window gone from the top resets it itself.
    Tundralis::ISceneLoadingWindow* onTop = nullptr;
    Engine::Event<Tundralis::ISceneLoadingWindow*> showingCompleted;
    // Shared log of scene-loading shows, hides and releases. The loading window, the game end
    // window and the support page have counters instead and do not appear here.
    std::vector<std::string> calls;
    int loadingWindowShows = 0;
    int gameEndWindowShows = 0;
    int supportPageOpens = 0;
};

class FakeAppVersion : public Tundralis::IAppVersionProvider {
public:
    std::string GetAppVersionInEngineFormat() const override { return version; }
    // The default equals the version Start stamps on a saved scene index, so that save counts as
    // up to date unless a test changes one of them.
    std::string version = "1.0.3";
};

// Stands in the holder's list for a persistent model of another subsystem.
template <int N>
class FillerModel : public Tundralis::ModelBase {};

// A state's own model, loaded once its assets are allowed.
template <int N>
class StoryModel : public Tundralis::ModelBase {
public:
    // Keeps a reference to the state's flag and not its value, so a test can set the flag while
    // the model is waiting. The StoryState that holds the flag must outlive the model.
    explicit StoryModel(const bool& assetsReady) : _assetsReady(assetsReady) {}

protected:
    bool AreAssetsLoaded() override { return _assetsReady; }

private:
    const bool& _assetsReady;
};

// A story state of a test: requires its scene and loads `modelsCount` own
// models; registration waits for `allowedModels`, each load for `assetsReady`.
class StoryState : public Tundralis::GameStateBase {
public:
    StoryState(Tundralis::IPersistentModelsHolder& persistent, GameStateType type, Scene scene, int modelsCount)
        : GameStateBase(persistent), _type(type), _scene(scene), _modelsCount(modelsCount) {}

    GameStateType GetStateType() const override { return _type; }
    Scene GetRequiredScene() const override { return _scene; }
    int GetTotalModelsCount() const override { return _modelsCount; }
    // Any value from 0 up replaces the computed progress, 0 included; a negative one leaves the
    // answer to the base class.
    float GetProgress() const override { return progressOverride >= 0.0f ? progressOverride : GameStateBase::GetProgress(); }

    // Models with an index below this may be created. The default lets every story through, 0
    // holds back even the first model.
    int allowedModels = 1000;
    // Read by the models through a reference: false keeps those already created from finishing
    // their load.
    bool assetsReady = true;
    float progressOverride = -1.0f;
    // Counts each time the state is enabled, so a test can tell a state entered once from one
    // entered again.
    int enables = 0;

protected:
    void OnEnabled() override { ++enables; }
    // Yields once per model, and yields null for as long as the next one is not allowed. The limit
    // is read again on every resume, so raising it lets a waiting state go on. With two models and
    // allowedModels at 1, model 0 is loaded and the loop waits at i = 1.
    Engine::Routine CreateModelsAsync() override {
        for (int i = 0; i < _modelsCount; ++i) {
            while (i >= allowedModels) co_yield nullptr;
            co_yield LoadOwn(i);
        }
    }

private:
    Engine::Routine LoadOwn(int i) {
        // A template argument has to be known at compile time, hence the switch from index to
        // type. Indexes 3 and up share StoryModel<3>, so a story has distinct model types only up
        // to four models.
        switch (i) {
            case 0: return LoadModel(std::make_unique<StoryModel<0>>(assetsReady));
            case 1: return LoadModel(std::make_unique<StoryModel<1>>(assetsReady));
            case 2: return LoadModel(std::make_unique<StoryModel<2>>(assetsReady));
            default: return LoadModel(std::make_unique<StoryModel<3>>(assetsReady));
        }
    }

    GameStateType _type;
    Scene _scene;
    int _modelsCount;
};

// Empty types that serve as keys. The creators are listed by type, but the stories are all of the
// one class StoryState, so each needs a tag of its own.
template <int N>
struct StateTag {};

// What one StoryState is built from; Creators copies it into the function that makes the state.
struct StorySpec {
    GameStateType type;
    Scene scene;
    int modelsCount;
};

// The fixture to derive tests from. Nothing of the game exists until Start, so the fields below
// can be set freely before it, and the accessors that go through the holder or the game may be
// used only after it.
class GameWorld : public SpineFixture {
protected:
    GameWorld() {
        Tundralis::RegisterSpineTypes(Engine::TypeRegistry::Global());
        // A static flag that outlives the test, so the destructor sets it back for the tests that
        // follow.
        Pellumo::PellumoSpace::PellumoManager::initialized = true;
        Engine::Runtime& runtime = host.GetRuntime();
        runtime.SetActiveScene(&runtime.CreateScene("PersistentScene"));
        // Every scene the game may switch to needs a content file, though an empty object list is
        // enough for these tests.
        for (const char* name : {"GameLoadingScene", "E1_TheBeginning", "E2_TheRoad", "E3_TheBase",
                                 "GameCompletedScene"})
            host.WriteContent(std::string("scenes/") + name + ".json", R"({"objects": []})");
    }
    // The game goes before the holder it points to. The frame lets the runtime carry out the
    // destruction while the fields of the fixture, such as appVersion, are still alive, since the
    // models refer to them.
    ~GameWorld() override {
        if (_gameObject != nullptr) host.GetRuntime().Destroy(_gameObject);
        if (_holderObject != nullptr) host.GetRuntime().Destroy(_holderObject);
        host.StepFrames(1);
        Pellumo::PellumoSpace::PellumoManager::initialized = false;
    }

    // The story as the designers set it, and the index the save holds (none: a new game).
    std::vector<Scene> sequence = {Scene::E1_TheBeginning, Scene::E2_TheRoad};
    // 0 is a real save of the first scene in the sequence; only a negative value leaves the save
    // out.
    int savedSceneIndex = -1;
    // The loading model is the 13th persistent model unless it is made the last.
    bool loadingModelLast = false;
    // One state is made for each entry, up to the six tags Creators has. E1 and E2 load two models
    // each, so their loading can be stopped halfway; the other two have nothing to load.
    std::vector<StorySpec> stories = {{GameStateType::GameCompleted, Scene::GameCompletedScene, 0},
                                      {GameStateType::E1_TheBeginning, Scene::E1_TheBeginning, 2},
                                      {GameStateType::E2_TheRoad, Scene::E2_TheRoad, 2},
                                      {GameStateType::E3_TheBase, Scene::E3_TheBase, 0}};
    // Written as it stands into the settings content, so it must be valid JSON for the texts
    // settings.
    std::string loadingTexts = R"({"_textChangeInterval": 3, "_loadingTexts": ["a", "b", "c"]})";
    // Replaces the filler of a 1-based place of the persistent list.
    std::vector<std::pair<int, Tundralis::PersistentModelStep>> replacedSteps;
    // The update model works on this very object, so a version set after Start is still seen by
    // its later checks.
    FakeAppVersion appVersion;

    // The order matters: content before the catalogue loads it, the save before the models that
    // read it, and the holder with its steps before the game that runs on it.
    void Start() {
        std::string scenes;
        // Puts each scene in quotes with a comma between them: one scene gives one quoted text,
        // two give two texts parted by a comma, and an empty sequence gives an empty JSON list.
        for (Scene scene : sequence) scenes += (scenes.empty() ? "\"" : ", \"") + Tundralis::SceneText(scene) + "\"";
        // The first text of each entry is the asset's name. The last asset, Local, refers to the
        // others by these names, so renaming one means changing it there too.
        SettingsTests::WriteSettingsContent(
            host, {{"Progress", "Tundralis.GlobalProgressSettings", "{\"_scenesSequence\": [" + scenes + "]}"},
                   {"Scenes", "Tundralis.ScenesSettings",
                    R"({"_settings": [{"_scene": "E2_TheRoad", "_loadingSceneSprite": "Sprites/Road"},
                                      {"_scene": "E1_TheBeginning"}, {"_scene": "E3_TheBase"}]})"},
                   {"Texts", "Tundralis.SceneLoadingTextsSettings", loadingTexts},
                   {"Local", "Tundralis.LocalSettingsCollection",
                    R"({"GlobalProgress": "Progress", "Scenes": "Scenes", "SceneLoadingTextsSettings": "Texts"})"}});
        _catalogue = std::make_unique<Engine::AssetCatalogue>(host.GetRuntime());
        _localHandle = _catalogue->LoadAsset<Tundralis::LocalSettingsCollection>("Local");
        // A plain pointer into the loaded asset; the handle is kept in a field for as long as the
        // fixture lives.
        local = _localHandle.ResultAs<Tundralis::LocalSettingsCollection>();
        ASSERT_NE(local, nullptr);

        if (savedSceneIndex >= 0) {
            Brask::ModelDataUpdates values(Brask::DataGroupKey::GlobalProgressModel, Brask::Version(1, 0, 3));
            values.Add(Brask::SimpleDataKey::CurrentSceneIndex, savedSceneIndex);
            // Save is called here before any step of the holder has run, so the dependencies are
            // put in by hand first.
            Saving().InjectDependencies(controller);
            ASSERT_TRUE(Saving().Save(values));
        }

        _holderObject = Engine::GameObject::Create("PersistentModels");
        holder = _holderObject->AddComponent<Tundralis::PersistentModelsHolder>();
        holder->SetLocalSettings(local);
        // Steps moves the replaced steps out of their list, so they have to be added before Start.
        holder->SetSteps(Steps());

        _gameObject = Engine::GameObject::Create("Game");
        // The component is added to an inactive object and the object activated only after both
        // setters, so the game does not wake up without its holder and creators.
        _gameObject->SetActive(false);
        game = _gameObject->AddComponent<Tundralis::Game>();
        game->SetPersistentModelsHolder(holder);
        game->SetStateCreators(Creators());
        _gameObject->SetActive(true);
    }

    // Steps frames until `done` or `maxFrames` have passed; answers `done`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        // Checks before each step, so no frame passes if the condition already holds. The check
        // after the loop counts a condition met on the very last frame. The function is called
        // many times and should have no side effects.
        for (int i = 0; i < maxFrames && !done(); ++i) host.StepFrames(1);
        return done();
    }

    // Start() and frames until loading has finished.
    void StartAndLoad() {
        Start();
        // The loading model does not exist in the first frames, as the holder has yet to reach its
        // step, so null means keep waiting.
        ASSERT_TRUE(StepUntil([this] { return Loading() != nullptr && Loading()->IsLoadingFinished(); }));
    }

    template <typename T>
    T* Persistent() {
        // True says that a missing model is expected, so asking too early gives null and not a
        // report.
        return holder->Get<T>(true);
    }
    Tundralis::GameLoadingModel* Loading() { return Persistent<Tundralis::GameLoadingModel>(); }
    Tundralis::SceneSwitchingModel* Switching() { return Persistent<Tundralis::SceneSwitchingModel>(); }
    Tundralis::GlobalProgressModel* Progress() { return Persistent<Tundralis::GlobalProgressModel>(); }
    Tundralis::ScenesModel* Scenes() { return Persistent<Tundralis::ScenesModel>(); }
    // Dereferences at once, so it may be called only after the holder has created the second
    // model.
    FakeUiModel& Ui() { return *Persistent<FakeUiModel>(); }

    // Null if no state has this type, or if the first one that has it is not a StoryState, such as
    // the loading state.
    StoryState* Story(GameStateType type) {
        for (Tundralis::GameStateBase* state : game->GameStates())
            if (state->GetStateType() == type) return dynamic_cast<StoryState*>(state);
        return nullptr;
    }
    Tundralis::GameStateSceneSwitching* SwitchingState() {
        for (Tundralis::GameStateBase* state : game->GameStates())
            if (auto* switching = dynamic_cast<Tundralis::GameStateSceneSwitching*>(state)) return switching;
        return nullptr;
    }
    // None stands for a game that has not entered a state yet.
    GameStateType CurrentType() { return game->GetState() ? game->GetState()->GetStateType() : GameStateType::None; }

    Tundralis::LocalSettingsCollection* local = nullptr;
    Tundralis::PersistentModelsHolder* holder = nullptr;
    Tundralis::Game* game = nullptr;

private:
    // The number makes each filler a type of its own, so fillers in different places do not share
    // a key when models are looked up by type.
    template <int N>
    static Tundralis::PersistentModelStep Filler(bool sync) {
        auto make = [](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
            return Tundralis::CreatedModel::Own(std::make_unique<FillerModel<N>>());
        };
        return sync ? Tundralis::PersistentModelStep::Sync("Filler" + std::to_string(N), make)
                    : Tundralis::PersistentModelStep::Routine("Filler" + std::to_string(N), make);
    }

    template <int... N>
    static std::vector<Tundralis::PersistentModelStep> Fillers(std::integer_sequence<int, N...>) {
        // Expands to Filler<0>(false), Filler<1>(false) and so on, all of them routine steps;
        // Steps puts synchronous ones where it needs them.
        return {Filler<N>(false)...};
    }

    std::vector<Tundralis::PersistentModelStep> Steps() {
        using Holder = Tundralis::PersistentModelsHolder;
        using Controller = Tundralis::IGameStatesSwitcher;
        using Step = Tundralis::PersistentModelStep;
        using Tundralis::CreatedModel;
        // Places 1 to 41; the fillers stand where no step of ours goes.
        std::vector<Step> steps = Fillers(std::make_integer_sequence<int, 42>());
        // 42 fillers are made, 0 to 41. Without the first, 41 remain and Filler<N> stands at place
        // N, index N - 1.
        steps.erase(steps.begin());  // Filler<0>
        // Takes the 1-based place, so place 13 writes index 12. The number must lie within the
        // list; it is not checked.
        auto place = [&steps](int number, Step step) { steps[static_cast<size_t>(number - 1)] = std::move(step); };

        // Borrowed, as the saving model is a shared instance that the holder must not delete.
        place(1, Step::Sync("SavingModel", [](Holder&, Controller&) {
                  return CreatedModel::Borrow(Tundralis::SavingModel::Instance());
              }));
        place(2, Step::Sync("UIModel", [](Holder&, Controller&) { return CreatedModel::Own(std::make_unique<FakeUiModel>()); }));
        place(3, Step::Sync("ScenesModel", [](Holder& h, Controller&) {
                  return CreatedModel::Own(std::make_unique<Tundralis::ScenesModel>(h.GetLocalSettings()->Scenes()));
              }));
        place(4, Filler<4>(true));
        place(5, Step::Routine("SettingsModel", [](Holder& h, Controller&) {
                  return CreatedModel::Own(std::make_unique<Tundralis::SettingsModel>(*h.GetLocalSettings()));
              }));
        // Fetches its partners from the holder and dereferences them, so places 2, 3 and 5 must
        // already be created. The steps below depend on earlier places in the same way: 7 needs 6,
        // and the loading model needs 7.
        place(6, Step::Sync("SceneSwitchingModel", [](Holder& h, Controller& c) {
                  return CreatedModel::Own(std::make_unique<Tundralis::SceneSwitchingModel>(
                      c, *h.Get<FakeUiModel>(), *h.Get<Tundralis::ScenesModel>(), *h.Get<Tundralis::SettingsModel>()));
              }));
        place(7, Step::Routine("GlobalProgressModel", [](Holder& h, Controller& c) {
                  return CreatedModel::Own(std::make_unique<Tundralis::GlobalProgressModel>(
                      c, *h.GetLocalSettings(), *h.Get<Tundralis::SceneSwitchingModel>(), *h.Get<FakeUiModel>()));
              }));
        place(8, Filler<8>(true));
        Step loading = Step::Routine("GameLoadingModel", [](Holder& h, Controller& c) {
            return CreatedModel::Own(std::make_unique<Tundralis::GameLoadingModel>(
                *h.Get<Tundralis::ScenesModel>(), *h.Get<Tundralis::GlobalProgressModel>(), *h.Get<FakeUiModel>(), c,
                h));
        });
        if (loadingModelLast) {
            // Removes the filler at place 13 and adds the loading model at the end, so the total
            // stays 41. The fillers behind it move one place down, but numbers given to place
            // still mean positions: place 15 now replaces Filler<16>.
            steps.erase(steps.begin() + 12);
            steps.push_back(std::move(loading));
        } else {
            place(13, std::move(loading));
        }
        // Passes the progress model as a pointer, without dereferencing it as the steps above do.
        place(15, Step::Sync("GameUpdateModel", [this](Holder& h, Controller&) {
                  return CreatedModel::Own(
                      std::make_unique<Tundralis::GameUpdateModel>(appVersion, h.Get<Tundralis::GlobalProgressModel>()));
              }));
        // Comes last, so a test's step wins over whatever stands at that place, the real models
        // included.
        for (auto& [number, step] : replacedSteps) place(number, std::move(step));
        replacedSteps.clear();
        return steps;
    }

    Tundralis::GameStateCreators Creators() {
        Tundralis::GameStateCreators creators;
        // Must be the key of one of the creators below, or the game would have no way to make its
        // first state.
        creators.startState = std::type_index(typeid(Tundralis::GameStateLoading));
        creators.creators.push_back({std::type_index(typeid(Tundralis::GameStateLoading)),
                                     [](Tundralis::PersistentModelsHolder& h, Tundralis::Game&) {
                                         return std::make_unique<Tundralis::GameStateLoading>(h);
                                     }});
        creators.creators.push_back({std::type_index(typeid(Tundralis::GameStateSceneSwitching)),
                                     [](Tundralis::PersistentModelsHolder& h, Tundralis::Game& g) {
                                         return std::make_unique<Tundralis::GameStateSceneSwitching>(h, g);
                                     }});
        static const std::array<std::type_index, 6> tags = {
            std::type_index(typeid(StateTag<0>)), std::type_index(typeid(StateTag<1>)),
            std::type_index(typeid(StateTag<2>)), std::type_index(typeid(StateTag<3>)),
            std::type_index(typeid(StateTag<4>)), std::type_index(typeid(StateTag<5>))};
        // Stops at the shorter of the two lists, so a seventh story would get no state; add a tag
        // to allow more.
        for (size_t i = 0; i < stories.size() && i < tags.size(); ++i) {
            // A copy, captured by value, so the creator does not depend on the stories list after
            // this loop.
            const StorySpec spec = stories[i];
            creators.creators.push_back({tags[i], [spec](Tundralis::PersistentModelsHolder& h, Tundralis::Game&) {
                                             return std::make_unique<StoryState>(h, spec.type, spec.scene,
                                                                                 spec.modelsCount);
                                         }});
        }
        return creators;
    }

    // Declared before the handle, so that the handle is destroyed first and the catalogue after
    // it.
    std::unique_ptr<Engine::AssetCatalogue> _catalogue;
    Engine::AssetHandle _localHandle;
    // Not owned here: both objects are given back through the runtime's Destroy in the destructor.
    Engine::GameObject* _holderObject = nullptr;
    Engine::GameObject* _gameObject = nullptr;
};

}  // namespace SpineTests

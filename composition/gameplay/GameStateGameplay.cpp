/*
 * Builds the models of a gameplay state row by row, wires them together and decides when play
 * starts. CreateModelsAsync splits the rows into two batches, with the session's task started
 * between them, and CreateRows records each made model by row number before loading it.
 * OnModelsLoaded then does the wiring and either starts at once or leaves the start to the
 * loading-completed event. Both ways lead to StartGameplay, which hands over to the subclass
 * through StartGameplayInternal, and the subclass shows the HUD through the helpers here. Lookups
 * by row depend on the numbers in CommonRows staying as they are.
 */
#include "composition/gameplay/GameStateGameplay.h"

#include "composition/gameplay/ICompanionDogVisualModel.h"
#include "composition/gameplay/ICompanionScavengeCaches.h"

#include <utility>

#include "composition/gameplay/ICloudSaveFlowStarter.h"
#include "composition/gameplay/IEnemiesModelsInjection.h"
#include "composition/session/GameplaySessionModel.h"
#include "composition/taskobjects/TaskDependedObjectsModel.h"
#include "crafting/idleloot/ILootDeliveriesLoading.h"
#include "sdk/analytics/IGameLoadTimeLogger.h"
#include "sdk/analytics/IInitialAnalyticsEvents.h"
#include "spine/connection/GameplayTimeClock.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/connection/IInputModel.h"
#include "spine/connection/TutorialModel.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/loading/GameLoadingModel.h"
#include "spine/models/ComponentsBridgeModel.h"
#include "spine/models/IGameStatesController.h"
#include "spine/models/ModelBase.h"
#include "spine/root/IPersistentModelsHolder.h"
#include "spine/scenes/SceneGraphicsModel.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"
#include "world/cinematics/IGameplayWindowsPresenter.h"
#include "world/cinematics/IIntroCinematicModel.h"

namespace Tundralis {

namespace {

using Made = GameplayModelRow::Made;

// The empty creator makes CreateRows pass over the row, yet the row keeps its number, so lookups
// by row number don't shift when a model is absent.
GameplayModelRow Missing(int row, const char* name) { return GameplayModelRow{row, name, {}}; }

}  // namespace

// The controller is kept as a reference and not owned, so it must outlive the state.
GameStateGameplay::GameStateGameplay(IPersistentModelsHolder& persistentModels,
                                     IGameStatesController& gameStatesController)
    : GameplayRowsState(persistentModels), _gameStatesController(gameStatesController) {}

// The creators are only stored here and run later in CreateRows, one at a time, so each sees the
// models of earlier rows but none of later ones. A creator whose dependency is absent returns an
// empty Made instead of failing. Row numbers double as lookup keys, so a new row must not reuse or
// shift the numbers named by SessionRow, StartTaskAfterRow and the world-progress constants.
std::vector<GameplayModelRow> GameStateGameplay::CommonRows() {
    std::vector<GameplayModelRow> rows;
    rows.reserve(TotalModelsCount);
    rows.push_back({1, "ComponentsBridgeModel", [](GameplayRowsState& state) {
                        return Made::Of(std::make_unique<ComponentsBridgeModel>(static_cast<IModelsHolder&>(state)));
                    }});
    rows.push_back(Missing(2, "PathFindModel"));
    rows.push_back(Missing(3, "SoundWavesDetectorModel"));
    rows.push_back({4, "SceneGraphicsModel", [](GameplayRowsState& state) {
                        auto* settings = state.Get<SettingsModel>(true);
                        auto* scenes = state.Get<ScenesModel>(true);
                        // Both pointers are dereferenced for the constructor, so with either one
                        // null the row makes nothing.
                        if (settings == nullptr || scenes == nullptr) return Made{};
                        return Made::Of(std::make_unique<SceneGraphicsModel>(*settings, *scenes));
                    }});
    rows.push_back(Missing(5, "BoostersModel"));
    rows.push_back(Missing(6, "InputModel"));
    rows.push_back(Missing(7, "WorldSpaceUIModel"));
    rows.push_back(Missing(8, "CharacterInteractionModel"));
    rows.push_back(Missing(9, "VisualEffectsModel"));
    // Made once the input model (row 6) is there. The session that keeps the
    // gameplay clock comes at row 31, so the clock is read from the process's
    // reading unless a clock model is already in place.
    rows.push_back({10, "TutorialModel", [](GameplayRowsState& state) {
                        auto* input = state.FindOwnProvider<IInputModel>();
                        // No input model means no tutorial model: the empty Made makes CreateRows
                        // go on to row 11.
                        if (input == nullptr) return Made{};
                        const IGameplayClock* clock = state.FindProvider<IGameplayClock>();
                        if (clock == nullptr) clock = &GameplayTimeClock::Instance();
                        return Made::Of(std::make_unique<TutorialModel>(*input, *clock));
                    }});
    rows.push_back(Missing(11, "ItemsDropModel"));
    rows.push_back(Missing(12, "EntitiesSpawnModel"));
    rows.push_back(Missing(13, "GameplayCameraModel"));
    rows.push_back(Missing(14, "FocusCameraCutsceneModel"));
    rows.push_back(Missing(15, "UIFacadeModel"));
    rows.push_back(Missing(16, "AnalyticsModel"));
    rows.push_back(Missing(17, "CraftModel"));
    rows.push_back(Missing(18, "WeaponTraderModel"));
    rows.push_back(Missing(19, "DestructibleObjectsModel"));
    rows.push_back(Missing(20, "CollectableObjectsModel"));
    rows.push_back(Missing(21, "UpgradableObjectsModel"));
    rows.push_back(Missing(22, "BaseLevelUpgradesModel"));
    rows.push_back(Missing(23, "LootDeliveryGeneratorModel"));
    rows.push_back(Missing(24, "SingleEnterTriggerModel"));
    rows.push_back(Missing(25, "CharacterGatheringModel"));
    rows.push_back(Missing(26, "EnemiesCombatModel"));
    rows.push_back(Missing(27, "EnemiesVisibilityModel"));
    rows.push_back(Missing(28, "EnemiesDropModel"));
    rows.push_back(Missing(29, "CharacterCombatModel"));
    rows.push_back(Missing(30, "ProgressablesModel"));
    rows.push_back({31, "GameplaySessionModel", [](GameplayRowsState& state) {
                        return Made::Of(std::make_unique<GameplaySessionModel>(static_cast<IModelsHolder&>(state)));
                    }});
    rows.push_back({32, "TaskDependedObjectsModel", [](GameplayRowsState& state) {
                        auto* settings = state.Get<SettingsModel>(true);
                        // The session is found by row number and cast to its concrete class, which
                        // gives null when row 31 made nothing. This row must stay after the
                        // session's, or it would find no session and make nothing itself.
                        auto* session = dynamic_cast<GameplaySessionModel*>(state.ModelOfRow(SessionRow));
                        if (settings == nullptr || session == nullptr) return Made{};
                        return Made::Of(std::make_unique<TaskDependedObjectsModel>(*settings, *session));
                    }});
    rows.push_back(Missing(33, "EnemiesAreasModel"));
    rows.push_back(Missing(34, "IdleLootModel"));
    rows.push_back(Missing(35, "ItemSourceModel"));
    rows.push_back(Missing(36, "ColdAreaZonesModel"));
    rows.push_back(Missing(37, "SceneStateChangableObjectsModel"));
    rows.push_back(Missing(38, "EnemiesHordeModel"));
    rows.push_back(Missing(39, "BuildingModel"));
    rows.push_back(Missing(40, "CharacterSpawnModel"));
    rows.push_back(Missing(41, "CharacterMovementModel"));
    rows.push_back(Missing(42, "ShadersPrewarmModel"));
    rows.push_back(Missing(43, "SniperModeModel"));
    rows.push_back(Missing(44, "SniperMiniGameModel"));
    rows.push_back(Missing(45, "CharacterAnimationModel"));
    rows.push_back(Missing(46, "SpecialOffersModel"));
    rows.push_back(Missing(47, "LocalNotificationsModel"));
    rows.push_back(Missing(48, "SkinsModel"));
    rows.push_back(Missing(49, "CompanionsSpawnModel"));
    rows.push_back(Missing(50, "FriendshipModel"));
    rows.push_back(Missing(51, "CompanionsManagementModel"));
    rows.push_back(Missing(52, "CompanionDogVisualModel"));
    rows.push_back(Missing(53, "CompanionGoToScavengeModel"));
    rows.push_back(Missing(54, "CompanionInteractionModel"));
    rows.push_back(Missing(55, "DogCompanionCombatModel"));
    rows.push_back(Missing(56, "StatisticsMonitoringModel"));
    rows.push_back(Missing(57, "LadderModel"));
    rows.push_back(Missing(58, "FlareModel"));
    rows.push_back(Missing(59, "DrivingModel"));
    rows.push_back(Missing(60, "CharacterVisualModel"));
    rows.push_back(Missing(61, "WorldWindowsModel"));
    rows.push_back(Missing(62, "TemperatureModel"));
    rows.push_back(Missing(63, "SpeechBubbleModel"));
    rows.push_back(Missing(64, "EnemyInteractionModel"));
    rows.push_back(Missing(65, "DoorModel"));
    rows.push_back(Missing(66, "AmbientSnowfallModel"));
    rows.push_back(Missing(67, "ModifyingZoneModel"));
    rows.push_back(Missing(68, "DestructibleVfxModel"));
    rows.push_back(Missing(69, "DefencesModel"));
    rows.push_back(Missing(70, "ObjectDefenseModel"));
    rows.push_back(Missing(71, "SnowbikeVisualModel"));
    rows.push_back(Missing(72, "HuntressScavengeModel"));
    rows.push_back(Missing(73, "ThermoSuitAudioModel"));
    return rows;
}


// The rows are taken by value so that they live in the coroutine itself: callers pass temporaries
// or moved lists, and the loop still walks them after each co_yield has suspended.
Engine::Routine GameStateGameplay::CreateRows(std::vector<GameplayModelRow> rows) {
    for (GameplayModelRow& row : rows) {
        const GameplayModelRow::Create* create = row.Creator();
        if (create == nullptr) continue;
        Made made = (*create)(*this);
        // A creator can decline by returning an empty Made; the row then gets no entry in
        // _rowModels.
        if (!made.model) continue;
        // The raw pointer has to be taken before the move below, which leaves made.model empty.
        // The entry doesn't own the model, and it is already in place while the model loads.
        _rowModels[row.row] = made.model.get();
        co_yield LoadModel(made.type, std::move(made.model));
    }
}

Engine::Routine GameStateGameplay::CreateModelsAsync() {
    // Entries from an earlier build would point at that build's models, so they are dropped before
    // any creator can look one up.
    _rowModels.clear();
    std::vector<GameplayModelRow> rows = CommonModelRows();
    std::vector<GameplayModelRow> beforeTask;
    std::vector<GameplayModelRow> afterTask;
    // Rows keep their relative order within each batch. With the limit at 38, row 38 goes to
    // beforeTask and row 39 to afterTask, so the session at row 31 is made before its task is
    // started.
    for (GameplayModelRow& row : rows) (row.row <= StartTaskAfterRow ? beforeTask : afterTask).push_back(std::move(row));
    co_yield CreateRows(std::move(beforeTask));
    // The models made from here on find the current task started.
    if (auto* session = dynamic_cast<GameplaySessionModel*>(ModelOfRow(SessionRow))) session->StartTaskOnLoad();
    co_yield CreateRows(std::move(afterTask));
}

// Each call is skipped if its provider is absent. The wiring comes before the start decision, so
// the injection into live enemies is done by the time StartGameplay runs. If the loading screen is
// still up, the subscription made at the end is what brings the start.
void GameStateGameplay::OnModelsLoaded() {
    if (auto* ui = FindProvider<UI::IGameplayWindowsPresenter>()) ui->ForceUpdateWorldWindowsPositions();
    if (auto* pellumo = FindProvider<IGameLoadTimeLogger>()) pellumo->TryLogGameLoadTime();
    if (auto* deliveries = FindOwnProvider<ILootDeliveriesLoading>()) deliveries->OnGameLoaded();
    if (auto* enemies = FindOwnProvider<IEnemiesModelsInjection>()) enemies->InjectModelsIntoLiveEnemies(*this);
    // The game-loaded calls of the character interaction, temperature and
    // companion models join here with those models.
    auto* loading = Get<GameLoadingModel>(true);
    // Without a loading model there is no loading screen to wait for.
    if (loading == nullptr || loading->IsLoadingFinished()) StartGameplay();
    if (auto* cloud = FindProvider<ICloudSaveFlowStarter>()) cloud->TryStartCloudFlow();
    // The old subscription is dropped even when there is no loading model, so a handler from an
    // earlier entry can't stay connected.
    _loadingCompleted = Engine::Subscription();
    if (loading != nullptr)
        _loadingCompleted = Engine::Subscription(loading->LoadingCompleted, [this] { OnGameLoadingCompleted(); });
}

// The analytics, scene context, session and dog models are called before StartGameplayInternal, so
// a HUD or intro begun there works with models that already know the game is loaded.
void GameStateGameplay::StartGameplay() {
    // The flag is still true here during the first start that follows the loading screen, because
    // OnGameLoadingCompleted clears it only after this method returns. A start made straight from
    // OnModelsLoaded leaves the flag as it is.
    if (auto* analytics = FindOwnProvider<IInitialAnalyticsEvents>()) analytics->SendInitialEvents(_isFirstLoad);
    if (auto* scenes = Get<ScenesModel>(true)) {
        if (auto* context = scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(false))
            context->OnGameLoaded();
    }
    if (auto* session = dynamic_cast<GameplaySessionModel*>(ModelOfRow(SessionRow))) session->OnGameLoaded();
    if (auto* dogScavenge = FindOwnProvider<ICompanionScavengeCaches>()) dogScavenge->OnGameLoaded();
    if (auto* dogLook = FindOwnProvider<Gameplay::ICompanionDogVisualModel>()) dogLook->OnGameLoaded();
    // A HUD shown from here replaces the loading screen: its view model is made under it.
    _startingGameplay = true;
    StartGameplayInternal();
    // Cleared as soon as the subclass returns, so a HUD shown later, for instance when an intro
    // stops, doesn't count as replacing the loading screen.
    _startingGameplay = false;
}

void GameStateGameplay::OnGameLoadingCompleted() {
    StartGameplay();
    _isFirstLoad = false;
}

std::optional<bool> GameStateGameplay::DogScavengeHint() const {
    // Forced until the player has pressed the dog button once.
    const auto* dogScavenge = FindOwnProvider<ICompanionScavengeCaches>();
    // The result is true or nothing, never false: once the button has been pressed, the hint is
    // left unset rather than turned off.
    if (dogScavenge == nullptr || dogScavenge->WasCompanionScavengeButtonHinted()) return std::nullopt;
    return true;
}

// Packs the two arguments into options and goes through the overload below, so the loading-screen
// rule there holds for both ways of calling.
void GameStateGameplay::ShowGameplayHud(std::optional<bool> dogScavengeHintEnabled, std::function<void()> shown) {
    UI::IGameplayWindowsPresenter::GameplayWindowOptions options;
    options.dogScavengeHintEnabled = dogScavengeHintEnabled;
    options.shown = std::move(shown);
    ShowGameplayHud(std::move(options));
}

void GameStateGameplay::ShowGameplayHud(UI::IGameplayWindowsPresenter::GameplayWindowOptions options) {
    auto* ui = FindProvider<UI::IGameplayWindowsPresenter>();
    // Without a presenter nothing is shown, and the callbacks in options are dropped uncalled.
    if (ui == nullptr) return;
    // A caller can ask for the view model first but can't refuse it during a start: false becomes
    // true inside StartGameplayInternal and stays false afterwards.
    options.viewModelFirst = options.viewModelFirst || _startingGameplay;
    ui->ShowGameplayWindow(*this, std::move(options));
}

// False covers both an absent cinematic model and an intro that didn't play, so callers can take
// it as the cue to show the HUD themselves.
bool GameStateGameplay::TryShowIntro() {
    auto* cinematic = FindOwnProvider<Gameplay::IIntroCinematicModel>();
    return cinematic != nullptr && cinematic->TryShowIntro();
}

// Works on rows 12, 19 and 37, so it has to run after CreateRows has handled them. A row with no
// model, or with one that isn't a ModelBase, gives null in the cast and is skipped.
void GameStateGameplay::SwitchWorldProgressSavingOff() {
    for (int row : {EntitiesSpawnRow, DestructibleObjectsRow, StateChangableObjectsRow})
        if (auto* model = dynamic_cast<ModelBase*>(ModelOfRow(row))) model->SetSaveProgress(false);
}

// The row entries are raw pointers, cleared so that none is left pointing at a model after
// disposal. They go after the base call, so rows can still be looked up while it runs.
void GameStateGameplay::Dispose() {
    GameStateBase::Dispose();
    _rowModels.clear();
    _loadingCompleted = Engine::Subscription();
}

}  // namespace Tundralis

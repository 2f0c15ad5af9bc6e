/*
 * Picks the level of a scavenge type from story progress, sets the hub entrances to match, and
 * carries one scavenge at a time from payment to exit. The session overloads take a
 * ScavengeStoryProgress snapshot and hand it to the overloads that decide. StartScavenge creates
 * the active scavenge before it asks for the scene switch; when that switch completes,
 * ScavengeLoaded is raised for it. ExitScavenge announces the end while the scavenge still exists,
 * then destroys it and loads the next scene. Attempt counts and last shown objects live in _data,
 * apart from the active scavenge.
 */
#include "scavenges/ScavengesModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/BraskLogger.h"
#include "items/ItemId.h"
#include "items/catalogue/ItemsSettings.h"
#include "composition/session/GameplaySessionModel.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/GameObject.h"
#include "scavenges/ScavengeEntrance.h"
#include "scavenges/ScavengesSettings.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/root/GameStateType.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/SceneSwitchingModel.h"

namespace Tundralis {

ScavengesModel::ScavengesModel(SettingsModel& settingsModel, InventoryModel& inventoryModel,
                               SceneSwitchingModel& sceneSwitchingModel, GlobalProgressModel& globalProgressModel,
                               ScenesModel& scenesModel)
    : _settingsModel(settingsModel),
      _inventoryModel(inventoryModel),
      _sceneSwitchingModel(sceneSwitchingModel),
      _globalProgressModel(globalProgressModel),
      _scenesModel(scenesModel) {
    // Both handlers capture this, so the subscriptions must be dropped before the model is gone;
    // Dispose does that, and the destructor calls it.
    _switchingCompleted =
        Engine::Subscription(_sceneSwitchingModel.SwitchingCompleted, [this] { OnSwitchingCompleted(); });
    // The collected entrances belong to the scene being left. Only the list is dropped here; the
    // next visibility update collects it again.
    _sceneLoadingStarted = Engine::Subscription(_scenesModel.SceneLoadingStarted, [this](Scene) {
        _hasEntrancesCache = false;
        _scavengeEntrances.clear();
    });
}

ScavengesModel::~ScavengesModel() { Dispose(); }

const ScavengesSettings* ScavengesModel::Settings() const {
    return _settingsModel.Local().Scavenges<ScavengesSettings>();
}

const ScavengeLevelSettings* ScavengesModel::GetScavengeLevelSettings(ScavengeType type,
                                                                      const GameplaySessionModel& session) const {
    return GetScavengeLevelSettings(type, ScavengeStoryProgress::Of(session));
}

const ScavengeLevelSettings* ScavengesModel::GetScavengeLevelSettings(ScavengeType type,
                                                                      const ScavengeStoryProgress& story) const {
    const ScavengesSettings* settings = Settings();
    const ScavengeSettings* scavenge = settings != nullptr ? settings->Get(type) : nullptr;
    if (scavenge == nullptr || scavenge->LevelSettings().empty()) return nullptr;
    const auto& levels = scavenge->LevelSettings();
    // The search runs from the back, so the settings must list levels from earliest to latest.
    // With unlock tasks A, B and C, of which A and B are done, the second level is returned. The
    // first-level fallback may still be locked, so callers check IsScavengeUnlocked as well.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (story.IsCompleted(it->TaskToUnlock())) return &*it;
    return &levels.front();
}

const ScavengeLevelSettings* ScavengesModel::GetScavengeLevelSettingsByIndex(ScavengeType type, int index) const {
    const ScavengesSettings* settings = Settings();
    const ScavengeSettings* scavenge = settings != nullptr ? settings->Get(type) : nullptr;
    // The index counts from zero: with three levels, 0 to 2 give a level, while -1 and 3 give
    // null. There is no fallback to the first level here.
    if (scavenge == nullptr || index < 0 || static_cast<size_t>(index) >= scavenge->LevelSettings().size())
        return nullptr;
    return &scavenge->LevelSettings()[static_cast<size_t>(index)];
}

bool ScavengesModel::IsScavengeUnlocked(const ScavengeLevelSettings& level,
                                        const GameplaySessionModel& session) const {
    return IsScavengeUnlocked(level, ScavengeStoryProgress::Of(session));
}

// The null test on the current task matters: without it, a level that has no unlock task would
// match a story that has no current task.
bool ScavengesModel::IsScavengeUnlocked(const ScavengeLevelSettings& level, const ScavengeStoryProgress& story) {
    // The level opens as soon as its unlock task becomes current.
    if (story.currentTask != nullptr && level.TaskToUnlock() == story.currentTask) return true;
    return story.IsCompleted(level.TaskToUnlock());
}

bool ScavengesModel::IsScavengeLockActive(const ScavengeLevelSettings& level,
                                          const GameplaySessionModel& session) const {
    return IsScavengeLockActive(level, ScavengeStoryProgress::Of(session));
}

// Unlocking counts from the moment its task becomes current, locking only once its task is
// completed. While the lock task is current the answer is false, whatever IsCompleted says about
// it.
bool ScavengesModel::IsScavengeLockActive(const ScavengeLevelSettings& level, const ScavengeStoryProgress& story) {
    if (story.currentTask != nullptr && level.TaskToLock() == story.currentTask) return false;
    return story.IsCompleted(level.TaskToLock());
}

void ScavengesModel::UpdateScavengeEntrancesVisibility(GameplaySessionModel& session) {
    UpdateScavengeEntrancesVisibility(ScavengeStoryProgress::Of(session));
}

void ScavengesModel::UpdateScavengeEntrancesVisibility(const ScavengeStoryProgress& story) {
    // Entrances keep their last state from the start of a scavenge until it has ended.
    if (IsScavengeActive()) return;
    if (!_hasEntrancesCache) {
        // The flag is set even when no entrance is found, so a scene without entrances is searched
        // once and not on every update.
        _hasEntrancesCache = true;
        _scavengeEntrances.clear();
        for (ScavengeEntrance* entrance : SceneObjectsRegistry::GetAllConfigurable<ScavengeEntrance>())
            _scavengeEntrances.emplace_back(entrance);
    }
    const auto* items = _settingsModel.Local().Items<ItemsSettings>();
    for (const Engine::Ref<ScavengeEntrance>& ref : _scavengeEntrances) {
        ScavengeEntrance* entrance = ref.Get();
        if (entrance == nullptr) continue;
        const ScavengeLevelSettings* level = GetScavengeLevelSettings(entrance->GetScavengeType(), story);
        if (level == nullptr) {
            // Said once per type: the update runs after every task.
            if (_typesWithoutSettingsLogged.insert(entrance->GetScavengeType()).second)
                Brask::BraskLogger::LogError("No scavenge settings for the entrance type '" +
                                             std::string(Brask::EnumName(entrance->GetScavengeType())) + "'");
            // The entrance keeps the look and active state it had.
            continue;
        }
        Engine::GameObject* object = entrance->GetGameObject();
        // Unlocked is tested first and wins: a level whose unlock and lock tasks are both done is
        // shown open, not locked.
        if (IsScavengeUnlocked(*level, story)) {
            entrance->UpdateVisibility(false, level, items);
            if (object != nullptr) object->SetActive(true);
            continue;
        }
        // Locked once its lock task is done; hidden before that.
        const bool locked = IsScavengeLockActive(*level, story);
        entrance->UpdateVisibility(locked, level, items);
        if (object != nullptr) object->SetActive(locked);
    }
}

void ScavengesModel::StartScavenge(const ScavengeLevelSettings* level, const TaskSettings* taskSettings) {
    // A null level passes both refusals on purpose of the tests' order: it still ends the running
    // scavenge below before the failure is logged.
    if (level != nullptr && _sceneSwitchingModel.IsSwitchingInProgress()) {
        Brask::BraskLogger::LogError("Failed to start scavenge: a scene switch is in progress");
        return;
    }
    // Holding exactly the cost is enough: at a cost of 5, a player with 5 Fuel starts and one with
    // 4 is refused.
    if (level != nullptr && _inventoryModel.GetAmount(ItemId::Fuel) < level->Cost()) {
        Brask::BraskLogger::LogError("Failed to start scavenge: " + std::to_string(level->Cost()) +
                                     " Fuel needed, " + std::to_string(_inventoryModel.GetAmount(ItemId::Fuel)) +
                                     " held");
        return;
    }
    // Reached only after the refusals, so a refused start leaves the running scavenge untouched. A
    // scavenge replaced this way ends without ScavengeExited being raised.
    TryEndScavenge();
    if (level == nullptr) {
        Brask::BraskLogger::LogError("Failed to load scavenge");
        return;
    }
    PayForScavenge(level->Cost());
    // This must come before SwitchScene: CurrentScene is still the scene the player starts from,
    // and OnSwitchingCompleted needs the active scavenge in place to announce it.
    _activeScavenge = std::make_unique<Scavenge>(*level, _scenesModel.CurrentScene(), taskSettings, &_inventoryModel);
    // Counted before the scene loads, so code that reads the count during the scavenge already
    // sees this attempt included.
    IncrementAttemptCount(level->GetScene());
    _sceneSwitchingModel.SwitchScene(level->GetScene(), GameStateType::Scavenge, true);
}

void ScavengesModel::ExitScavenge() {
    if (_activeScavenge == nullptr) {
        Brask::BraskLogger::LogError("ExitScavenge called without an active scavenge");
        return;
    }
    // Raised before the scavenge is ended, so listeners get a live pointer and can still query the
    // active scavenge, for example its collected items. They must not keep the pointer, as the
    // next call destroys the object.
    _scavengeExited.Raise(_activeScavenge.get());
    TryEndScavenge();
    // By now no scavenge is active, so nothing that reacts to this load takes the finished one for
    // a running one.
    _globalProgressModel.LoadNextScene();
}

void ScavengesModel::TryEndScavenge() {
    if (_activeScavenge == nullptr) return;
    // Moving the pointer out first makes IsScavengeActive false while Dispose runs, and a nested
    // call returns at once. The object is destroyed when this function returns.
    std::unique_ptr<Scavenge> ended = std::move(_activeScavenge);
    ended->Dispose();
}

// Does not check the amount held; StartScavenge compares it with the cost beforehand, and any
// other caller has to do the same.
void ScavengesModel::PayForScavenge(int cost) { _inventoryModel.Remove(ItemId::Fuel, cost, PaymentSource); }

void ScavengesModel::IncrementAttemptCount(Scene scene) { _data.ScavengesAttemptCounts()[scene] += 1; }

// A scene that was never started reads as 0, whereas the active-scavenge variant falls back to 1.
int ScavengesModel::GetScavengeAttemptCount(Scene scene) const {
    int count = 0;
    return _data.ScavengesAttemptCounts().TryGetValue(scene, count) ? count : 0;
}

int ScavengesModel::GetActiveScavengeAttemptCount() const {
    // Without an active scavenge the answer is the same as for a first attempt.
    if (_activeScavenge == nullptr) return 1;
    int count = 1;
    return _data.ScavengesAttemptCounts().TryGetValue(_activeScavenge->GetScene(), count) ? count : 1;
}

// Keeps one index per group, so a newer one replaces the older. The scene's table is created on
// its first record.
void ScavengesModel::RecordLastShownObject(Scene scene, const std::string& groupGuid, int objectIndex) {
    _data.GetLastShownObjects()[scene].insert_or_assign(groupGuid, objectIndex);
}

bool ScavengesModel::GetLastShownObjectIndex(Scene scene, const std::string& groupGuid, int& index) const {
    index = -1;
    const auto& table = _data.GetLastShownObjects();
    auto found = table.find(scene);
    if (found == table.end()) return false;
    if (found->second.TryGetValue(groupGuid, index)) return true;
    // Set again so that a false return leaves -1 in index, whatever the failed lookup wrote there.
    index = -1;
    return false;
}

Gameplay::Tasks::Task* ScavengesModel::ActiveScavengeTask() const {
    return _activeScavenge != nullptr ? _activeScavenge->GetTask() : nullptr;
}

// A scene with the text Park, a level title Lake and level number 2 give "Park_Lake_2".
std::string ScavengesModel::ScavengeZoneName(const Scavenge& scavenge) const {
    const ScavengeLevelSettings& level = scavenge.ScavengeLevel();
    return SceneText(scavenge.GetScene()) + "_" + level.Title() + "_" + std::to_string(level.Level());
}

// Returns copies, so the list stays usable after the scavenge has been destroyed.
std::vector<std::pair<ItemId, int>> ScavengesModel::CollectedItemsOfActiveScavenge() const {
    std::vector<std::pair<ItemId, int>> collected;
    if (_activeScavenge == nullptr) return collected;
    for (const auto& [item, amount] : _activeScavenge->GetCollectedItems()) collected.emplace_back(item, amount);
    return collected;
}

Scene ScavengesModel::ActiveScavengeScene() const {
    return _activeScavenge != nullptr ? _activeScavenge->GetScene() : Scene::None;
}

bool ScavengesModel::IsScavengeTypeUnlocked(ScavengeType type, const IGameplaySessionTasks& tasks) const {
    const auto* session = dynamic_cast<const GameplaySessionModel*>(&tasks);
    // One snapshot serves both the choice of level and the unlock test, so the two cannot
    // disagree.
    const ScavengeStoryProgress story = session != nullptr ? ScavengeStoryProgress::Of(*session) : ScavengeStoryProgress{};
    const ScavengeLevelSettings* level = GetScavengeLevelSettings(type, story);
    return level != nullptr && IsScavengeUnlocked(*level, story);
}

// Tells what the applicable level lists, not whether it is open: the items of a still locked first
// level count too. Callers that need an open one also ask IsScavengeTypeUnlocked.
bool ScavengesModel::DoesScavengeYield(ScavengeType type, ItemId item, const IGameplaySessionTasks& tasks) const {
    const auto* session = dynamic_cast<const GameplaySessionModel*>(&tasks);
    const ScavengeLevelSettings* level =
        GetScavengeLevelSettings(type, session != nullptr ? ScavengeStoryProgress::Of(*session) : ScavengeStoryProgress{});
    if (level == nullptr) return false;
    const std::vector<ItemId>& items = level->ItemsToFind();
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The event also arrives for switches that have nothing to do with a scavenge; the active scavenge
// is what tells them apart.
void ScavengesModel::OnSwitchingCompleted() {
    if (_activeScavenge != nullptr) ScavengeLoaded.Raise(_activeScavenge.get());
}

// Assigning empty subscriptions releases the handlers. A repeated call, such as the destructor's
// after an explicit one, changes nothing.
void ScavengesModel::Dispose() {
    _switchingCompleted = Engine::Subscription();
    _sceneLoadingStarted = Engine::Subscription();
}

}  // namespace Tundralis

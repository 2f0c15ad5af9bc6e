/*
 * Keeps a record per goal of which enemy stood on which spawn point, and uses it to count kills,
 * bring back living enemies after a load and show where they are. Init subscribes to the spawn
 * model; spawns then write entries and releases mark them as killed. Spawns on points no goal
 * monitors go to a separate record, which also saves the ids of the groups already activated. The
 * order is Init, LoadProgress for the saved records, then ChunkLoaded, which restores first and
 * then spawns or registers the remaining groups.
 */
#include "expeditions/goals/EnemiesChunkGoalHandler.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <typeindex>

#include <glm/glm.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/chunks/EnemiesChunkGroup.h"
#include "expeditions/goals/ExpeditionChunkGoalModel.h"
#include "expeditions/goals/GoalIndicators.h"
#include "framework/BraskLogger.h"
#include "framework/SerializableType.h"
#include "framework/TextFormat.h"
#include "framework/TypeExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/kinds/IEnemyIcons.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"

namespace Tundralis::Gameplay {

const SerializableGuid EnemiesChunkGoalHandler::UNTRACKED_GOAL_ID = SerializableGuid::Empty();

namespace {

using Enemies::Enemy;
using Recipe = EnemiesChunkGroup::Recipe;

const std::type_index EnemyEntity = typeid(Enemy);

// An id without a value yields the static empty string, which has to outlive the call because a
// reference is returned. Otherwise the reference points into the id and lasts only as long as the
// id does.
const std::string& Text(const SerializableGuid& id) {
    static const std::string none;
    return id.Value ? *id.Value : none;
}

std::vector<SerializableGuid> WithoutEmpty(const std::vector<SerializableGuid>& ids) {
    std::vector<SerializableGuid> kept;
    for (const SerializableGuid& id : ids)
        if (!id.IsEmpty()) kept.push_back(id);
    return kept;
}

bool Contains(const std::vector<SerializableGuid>& ids, const SerializableGuid& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// No name, an empty name and a name the lookup doesn't know all give nullopt, so callers need one
// test only.
std::optional<std::type_index> TypeNamed(const std::optional<std::string>& name) {
    if (!name || name->empty()) return std::nullopt;
    return SerializableType::GetTypeFromStr(*name);
}

std::vector<std::type_index> TypesNamed(const std::vector<std::string>& names) {
    std::vector<std::type_index> types;
    for (const std::string& name : names)
        if (auto type = SerializableType::GetTypeFromStr(name)) types.push_back(*type);
    return types;
}

}  // namespace

std::string EnemiesChunkGoalHandler::ToId(std::type_index type) { return Engine::TypeRegistry::Global().NameOf(type); }

// Asks the registry once per type and answers from _typeIds afterwards. The returned text lives
// inside _typeIds, where a later miss may move it, so it should be copied before the next call, as
// Assign does.
const std::string& EnemiesChunkGoalHandler::CachedId(std::type_index type) {
    for (const auto& [known, name] : _typeIds)
        if (known == type) return name;
    return _typeIds.emplace_back(type, ToId(type)).second;
}

namespace {

// Assigns in place, so a text already held keeps its buffer.
void Assign(std::optional<std::string>& target, const std::string& value) {
    if (target) *target = value;
    else target.emplace(value);
}

}  // namespace

// Moves one entry between records and returns it at its new place. The entry must be an element of
// the source list, because its index comes from its address: the third element gives offset 2. The
// returned reference lasts until the target list next changes.
SpawnInfo& EnemiesChunkGoalHandler::MoveSpawnInfo(SpawnInfoPerGoalData& from, SpawnInfoPerGoalData& to, SpawnInfo& info) {
    // Taken out first: after the erase, info refers to a following entry or to none.
    SpawnInfo taken = std::move(info);
    from.goalsSpawnInfo.erase(from.goalsSpawnInfo.begin() + (&info - from.goalsSpawnInfo.data()));
    return to.goalsSpawnInfo.emplace_back(std::move(taken));
}

// Rebuilds which recipe belongs to which point, for saved entries that lack type names. Recipes
// are dealt out in turn: with recipes A and B and five points, the points get A, B, A, B, A. If
// two groups share a point, the later group wins.
std::map<std::string, Recipe> EnemiesChunkGoalHandler::BuildCoverageMapForLegacy() const {
    std::map<std::string, Recipe> coverage;
    const std::vector<SerializableGuid> rest = RestPoints();
    for (const EnemiesChunkGroup& group : _adventureConfig->EnemiesGroups()) {
        const std::vector<Recipe> recipes = group.ToFlatList();
        // Also keeps the modulo below from dividing by zero.
        if (recipes.empty()) continue;
        const std::vector<SerializableGuid> points = group.UseRestOfThePoints() ? rest : WithoutEmpty(group.PointsForGroup());
        for (size_t i = 0; i < points.size(); ++i) coverage[Text(points[i])] = recipes[i % recipes.size()];
    }
    return coverage;
}

// The callbacks held here capture this, so they are let go before the members they read are
// destroyed.
EnemiesChunkGoalHandler::~EnemiesChunkGoalHandler() {
    _goalSubscriptions.clear();
    _spawned.Reset();
    _killed.Reset();
    _groupSpawnEventBindings.clear();
}

// Missing models are tolerated: without a spawn model no spawn or kill events arrive, and
// ChunkLoaded later returns early. A repeated Init needs Dispose in between, because goal
// subscriptions are appended to those already there.
void EnemiesChunkGoalHandler::Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) {
    EnemiesHandlerBase::Init(models, goals);
    _sceneContext = nullptr;
    if (auto* scenes = models.Get<ScenesModel>(true))
        _sceneContext = scenes->TryGetActiveSceneContext<GameplaySceneContext>(false);
    _settingsModel = models.Get<SettingsModel>(true);
    _entitiesSpawnModel = models.Get<EntitiesSpawnSystem::EntitiesSpawnModel>(true);
    if (_entitiesSpawnModel != nullptr) {
        _killed = Engine::Subscription(_entitiesSpawnModel->BeforeReleased,
                                       [this](EntitiesSpawnSystem::ISpawnableEntity& entity) { OnEnemyKilled(entity); });
        _spawned = Engine::Subscription(
            _entitiesSpawnModel->EntityOnPointSpawned,
            [this](EntitiesSpawnSystem::ISpawnableEntity& entity, EntitiesSpawnSystem::EntitySpawnPoint& point,
                   const EntitiesSpawnSystem::SpawnParams& params) { OnEnemySpawnedOnPoint(entity, point, params); });
    }
    auto* goalModel = models.Get<ExpeditionChunkGoalModel>(true);
    _adventureConfig = goalModel != nullptr ? goalModel->AdventureConfig() : nullptr;
    for (KillEnemiesChunkGoal* goal : Goals()) {
        _goalSubscriptions.emplace_back(goal->Completed, [this](const SerializableGuid& id) { ResetIndicators(id); });
        goal->ProvideTotalAmount = [this](const SerializableGuid& id) { return GetTotalSpawnedAmount(id); };
        goal->ProvideKilledAmount = [this](const SerializableGuid& id) { return GetKilledAmount(id); };
    }
    // RestPoints draws on this list. It is a snapshot: a point outside this chunk or inactive now
    // is left out, even if it becomes active later.
    _allChunkPoints.clear();
    if (_entitiesSpawnModel != nullptr)
        if (auto points = _entitiesSpawnModel->GetSpawnPointsByType(EnemyEntity, false))
            for (EntitiesSpawnSystem::EntitySpawnPoint* point : *points)
                if (point->GetGameObject()->IsActiveInHierarchy() && point->GetTransform()->IsChildOf(GetTransform()))
                    _allChunkPoints.push_back(point->SpawnPointId());
}

// ---- records ----

SpawnInfoPerGoalData* EnemiesChunkGoalHandler::TryGetSpawnInfoPerGoal(const SerializableGuid& goalId) const {
    // Compared by text, so an id without a value and one with an empty text name the same record.
    // If two records share an id, the first is used.
    for (const auto& record : _spawnInfoPerGoal)
        if (Text(record->goalID) == Text(goalId)) return record.get();
    return nullptr;
}

// Records are held by pointer, so the returned reference stays valid when _spawnInfoPerGoal grows.
// Entries inside a record's list have no such guarantee.
SpawnInfoPerGoalData& EnemiesChunkGoalHandler::GetOrCreateSpawnList(const SerializableGuid& goalId) {
    if (SpawnInfoPerGoalData* record = TryGetSpawnInfoPerGoal(goalId)) return *record;
    return *_spawnInfoPerGoal.emplace_back(std::make_shared<SpawnInfoPerGoalData>(goalId, 0));
}

// Counts points rather than spawns, since a new spawn on a point reuses its entry. Killed enemies
// stay included: with three spawned and one of them killed, this gives 3 and GetKilledAmount gives
// 1.
std::int32_t EnemiesChunkGoalHandler::GetTotalSpawnedAmount(const SerializableGuid& goalId) const {
    const SpawnInfoPerGoalData* record = TryGetSpawnInfoPerGoal(goalId);
    if (record == nullptr) return 0;
    return static_cast<std::int32_t>(std::count_if(record->goalsSpawnInfo.begin(), record->goalsSpawnInfo.end(),
                                                   [](const SpawnInfo& info) { return info.spawned; }));
}

std::int32_t EnemiesChunkGoalHandler::GetKilledAmount(const SerializableGuid& goalId) const {
    const SpawnInfoPerGoalData* record = TryGetSpawnInfoPerGoal(goalId);
    if (record == nullptr) return 0;
    return static_cast<std::int32_t>(std::count_if(record->goalsSpawnInfo.begin(), record->goalsSpawnInfo.end(),
                                                   [](const SpawnInfo& info) { return info.killed; }));
}

void EnemiesChunkGoalHandler::OnEnemySpawnedOnPoint(EntitiesSpawnSystem::ISpawnableEntity& entity,
                                                    EntitiesSpawnSystem::EntitySpawnPoint& point,
                                                    const std::vector<std::type_index>& spawnParams) {
    // Files the enemy under the first goal that monitors the point, or else under the untracked
    // record. An entry already present for the point is reused, which is how a restored enemy is
    // joined again to its saved entry.
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    if (enemy == nullptr) return;
    const SerializableGuid& pointId = point.SpawnPointId();
    const KillEnemiesChunkGoal* monitoring = nullptr;
    for (const KillEnemiesChunkGoal* goal : Goals())
        if (Contains(goal->Settings().MonitoredSpawnPoints(), pointId)) {
            monitoring = goal;
            break;
        }
    auto fresh = [&pointId] {
        SpawnInfo info;
        info.spawnPointId = pointId;
        return info;
    };
    auto findIn = [&pointId](SpawnInfoPerGoalData& record) -> SpawnInfo* {
        for (SpawnInfo& info : record.goalsSpawnInfo)
            if (info.spawnPointId == pointId) return &info;
        return nullptr;
    };
    SpawnInfo* entry = nullptr;
    if (monitoring == nullptr) {
        SpawnInfoPerGoalData& untracked = GetOrCreateSpawnList(UNTRACKED_GOAL_ID);
        entry = findIn(untracked);
        if (entry == nullptr) entry = &untracked.goalsSpawnInfo.emplace_back(fresh());
    } else {
        SpawnInfoPerGoalData& own = GetOrCreateSpawnList(monitoring->GetGoalID());
        entry = findIn(own);
        if (entry == nullptr) {
            // An untracked entry of this point (from loaded records) moves under the goal.
            SpawnInfoPerGoalData* untracked = TryGetSpawnInfoPerGoal(UNTRACKED_GOAL_ID);
            SpawnInfo* moved = untracked != nullptr ? findIn(*untracked) : nullptr;
            if (moved != nullptr) {
                entry = &MoveSpawnInfo(*untracked, own, *moved);
            } else {
                entry = &own.goalsSpawnInfo.emplace_back(fresh());
            }
        }
    }
    entry->enemy = enemy;
    entry->spawned = true;
    // If an earlier enemy died on this point, its mark goes, so GetKilledAmount drops by one until
    // the new enemy dies too.
    entry->killed = false;
    // The typeid of the dereferenced enemy is its actual class, not Enemy; RestoreFromSpawnInfo
    // widens it to the family again.
    Assign(entry->enemyTypeId, CachedId(std::type_index(typeid(*enemy))));
    const std::optional<std::type_index> subType = enemy->EnemyType();
    if (subType) Assign(entry->enemySubTypeId, CachedId(*subType));
    else entry->enemySubTypeId.reset();
    // A spawn without parameters leaves the ids already saved for this point untouched.
    if (!spawnParams.empty()) {
        std::vector<std::string> names;
        for (std::type_index param : spawnParams)
            if (std::string name = ToId(param); !name.empty()) names.push_back(std::move(name));
        entry->spawnParamIds = std::move(names);
    }
}

// Runs before the spawn model releases the enemy. Only the first entry holding it is marked, and
// if the entry's record matches no goal, no goal is told.
void EnemiesChunkGoalHandler::OnEnemyKilled(EntitiesSpawnSystem::ISpawnableEntity& entity) {
    auto* enemy = dynamic_cast<Enemy*>(&entity);
    if (enemy == nullptr) return;
    RemoveIndicator(enemy);
    for (const auto& record : _spawnInfoPerGoal)
        for (SpawnInfo& info : record->goalsSpawnInfo) {
            if (info.enemy.Get() != enemy) continue;
            // Marked before the goal is told, so a goal that calls ProvideKilledAmount in response
            // already finds this kill counted.
            info.killed = true;
            const SerializableGuid& goalId = record->goalID;
            for (KillEnemiesChunkGoal* goal : Goals())
                if (Text(goal->GetGoalID()) == Text(goalId)) {
                    goal->OnEnemyKilled();
                    break;
                }
            return;
        }
}

// ---- loading, restoring and spawning ----

void EnemiesChunkGoalHandler::LoadProgress(const ChunkGoalHandlerData& record) {
    if (const auto* spawnInfo = dynamic_cast<const SpawnInfoPerGoalData*>(&record)) {
        // Copied, so later changes to the entries do not touch the caller's record. It goes in
        // before the base call, so amounts asked for during that call include it.
        _spawnInfoPerGoal.push_back(std::make_shared<SpawnInfoPerGoalData>(*spawnInfo));
        if (spawnInfo->activatedGroupIds) {
            // Set even when the list is empty: a present list means the save knows its groups, so
            // they must not be worked out from the entries.
            _loadedActivatedGroupIdsFromSave = true;
            for (const SerializableGuid& id : *spawnInfo->activatedGroupIds)
                if (!id.IsEmpty()) TryActivateGroup(id);
        }
    }
    EnemiesHandlerBase::LoadProgress(record);
}

bool EnemiesChunkGoalHandler::IsGroupActivated(const SerializableGuid& groupId) const {
    return !groupId.IsEmpty() && _activatedGroupTexts.count(Text(groupId)) != 0;
}

// True only the first time a group is seen. The text set answers lookups and the list keeps the
// ids in activation order for saving, so both must change together. An empty id is refused, and
// SpawnGroup therefore does not spawn a group without one.
bool EnemiesChunkGoalHandler::TryActivateGroup(const SerializableGuid& groupId) {
    if (groupId.IsEmpty() || !_activatedGroupTexts.insert(Text(groupId)).second) return false;
    _activatedGroupIds.push_back(groupId);
    return true;
}

void EnemiesChunkGoalHandler::ChunkLoaded() {
    EnemiesHandlerBase::ChunkLoaded();
    // A handler whose chunk has no kill goals is never initialised: nothing to do.
    if (_adventureConfig == nullptr || _entitiesSpawnModel == nullptr) return;
    // Must come before the groups are registered: a group not marked as activated by then would
    // spawn anew beside its restored enemies.
    RebuildActivatedGroupsFromLegacySaveIfNeeded();
    const bool anyAlive = std::any_of(_spawnInfoPerGoal.begin(), _spawnInfoPerGoal.end(), [](const auto& record) {
        return std::any_of(record->goalsSpawnInfo.begin(), record->goalsSpawnInfo.end(),
                           [](const SpawnInfo& info) { return info.spawned && !info.killed; });
    });
    if (anyAlive) RestoreFromSpawnInfo();
    RegisterOrSpawnGroups();
}

// For saves without a group list, works out the activated groups from the entries. A group with
// named points counts if an entry lies on one of them, a rest group if there is any entry at all.
// With no entries nothing is marked, so a first visit spawns its groups normally.
void EnemiesChunkGoalHandler::RebuildActivatedGroupsFromLegacySaveIfNeeded() {
    if (_loadedActivatedGroupIdsFromSave || _adventureConfig->EnemiesGroups().empty()) return;
    const bool anyEntry = std::any_of(_spawnInfoPerGoal.begin(), _spawnInfoPerGoal.end(),
                                      [](const auto& record) { return !record->goalsSpawnInfo.empty(); });
    for (const EnemiesChunkGroup& group : _adventureConfig->EnemiesGroups()) {
        if (group.GroupId().IsEmpty()) continue;
        bool activated = false;
        if (group.UseRestOfThePoints()) {
            activated = anyEntry;
        } else {
            for (const auto& record : _spawnInfoPerGoal)
                for (const SpawnInfo& info : record->goalsSpawnInfo)
                    if (Contains(group.PointsForGroup(), info.spawnPointId)) activated = true;
        }
        if (activated) TryActivateGroup(group.GroupId());
    }
}

// Gives the chunk's points that no group names explicitly. With points a, b, c and d and groups
// naming b and d, the rest is a and c. Groups that use the rest all get this same list. Needs
// _adventureConfig to be set.
std::vector<SerializableGuid> EnemiesChunkGoalHandler::RestPoints() const {
    std::vector<SerializableGuid> explicitPoints;
    for (const EnemiesChunkGroup& group : _adventureConfig->EnemiesGroups())
        if (!group.UseRestOfThePoints())
            for (const SerializableGuid& id : group.PointsForGroup())
                if (!id.IsEmpty()) explicitPoints.push_back(id);
    std::vector<SerializableGuid> rest;
    for (const SerializableGuid& id : WithoutEmpty(_allChunkPoints))
        if (!Contains(explicitPoints, id)) rest.push_back(id);
    return rest;
}

std::vector<SerializableGuid> EnemiesChunkGoalHandler::ResolvePoolForGroup(const EnemiesChunkGroup& group) const {
    if (group.UseRestOfThePoints()) return RestPoints();
    return WithoutEmpty(group.PointsForGroup());
}

// Brings back the entries that were spawned and not killed, each on its own point. The entries are
// first turned into Spawn values that hold copies, because the pointers in alive must not be used
// once spawning starts.
void EnemiesChunkGoalHandler::RestoreFromSpawnInfo() {
    const std::map<std::string, Recipe> coverage = BuildCoverageMapForLegacy();

    struct Spawn {
        std::type_index type;
        std::optional<std::type_index> subType;
        std::vector<std::type_index> params;
        SerializableGuid point;
    };
    std::vector<SpawnInfo*> alive;
    for (const auto& record : _spawnInfoPerGoal)
        for (SpawnInfo& info : record->goalsSpawnInfo)
            if (info.spawned && !info.killed) alive.push_back(&info);
    // By the point's text: ids have no order of their own.
    std::stable_sort(alive.begin(), alive.end(),
                     [](const SpawnInfo* a, const SpawnInfo* b) { return Text(a->spawnPointId) < Text(b->spawnPointId); });
    // Worked out before any spawn: each spawn may move entries between records.
    std::vector<Spawn> spawns;
    for (SpawnInfo* info : alive) {
        std::optional<std::type_index> type = TypeNamed(info->enemyTypeId);
        std::optional<std::type_index> subType = TypeNamed(info->enemySubTypeId);
        std::vector<std::type_index> params = info->spawnParamIds ? TypesNamed(*info->spawnParamIds) : std::vector<std::type_index>{};
        // One missing or unknown name is enough to take all three values from the recipe, so type
        // and sub-type never come from different sources.
        if (!type || !subType) {
            auto covered = coverage.find(Text(info->spawnPointId));
            if (covered == coverage.end()) {
                Engine::Log::Warning(Brask::TextFormat::Format(NoRecipeMessage, Text(info->spawnPointId)));
                continue;
            }
            const Recipe& recipe = covered->second;
            type = SerializableType::GetTypeFromStr(recipe.enemyType);
            subType = SerializableType::GetTypeFromStr(recipe.subType);
            params = TypesNamed(recipe.spawnParams);
            // The recipe is written back to the entry, so a later save holds the names.
            info->enemyTypeId = recipe.enemyType;
            info->enemySubTypeId = recipe.subType;
            std::vector<std::string> names;
            for (std::type_index param : params) names.push_back(ToId(param));
            info->spawnParamIds = std::move(names);
            // Only the type is required here; an unknown sub-type goes on to the spawn as nullopt.
            if (!type) {
                Engine::Log::Warning(Brask::TextFormat::Format(NoRecipeMessage, Text(info->spawnPointId)));
                continue;
            }
        }
        // The record names the spawned class (a wolf); the chunk's points are
        // registered for the enemy family, so the spawn asks for the family and
        // the sub-type picks the enemy. Asked for the class itself, no point
        // would match and the enemy would never come back.
        if (Brask::TypeExtensions::InheritsOrImplements(*type, EnemyEntity)) type = EnemyEntity;
        spawns.push_back({*type, subType, std::move(params), info->spawnPointId});
    }
    for (const Spawn& spawn : spawns)
        _entitiesSpawnModel->ForceEntitySpawn(spawn.type, spawn.subType, spawn.params, spawn.point, false, false);
}

void EnemiesChunkGoalHandler::RegisterOrSpawnGroups() {
    IModelsHolder* models = Models();
    for (const EnemiesChunkGroup& group : _adventureConfig->EnemiesGroups()) {
        if (IsGroupActivated(group.GroupId())) continue;
        EnemiesGroupSpawnEvent* spawnEvent = group.SpawnEvent();
        if (spawnEvent == nullptr || models == nullptr) {
            if (spawnEvent == nullptr) SpawnGroup(group);
            continue;
        }
        // The callback keeps a pointer to the group, so the config must keep its groups in place
        // until the bindings are dropped.
        const EnemiesChunkGroup* waiting = &group;
        if (auto binding = spawnEvent->Register(*models, [this, waiting] { SpawnGroup(*waiting); }))
            _groupSpawnEventBindings.push_back(std::move(binding));
    }
}

// Marks the group before spawning, so a second callback returns at once. A group whose pool turns
// out empty also stays marked and is not tried again.
void EnemiesChunkGoalHandler::SpawnGroup(const EnemiesChunkGroup& group) {
    if (_entitiesSpawnModel == nullptr || !TryActivateGroup(group.GroupId())) return;
    const std::vector<SerializableGuid> pool = ResolvePoolForGroup(group);
    if (pool.empty()) return;
    for (const Recipe& recipe : group.ToFlatList()) {
        const std::optional<std::type_index> type = SerializableType::GetTypeFromStr(recipe.enemyType);
        if (!type) {
            Engine::Log::Error("There are no spawn points for type " + recipe.enemyType);
            continue;
        }
        _entitiesSpawnModel->ForceEntitySpawnOnPoolOfPoints(*type, SerializableType::GetTypeFromStr(recipe.subType),
                                                            TypesNamed(recipe.spawnParams), pool, false, true);
    }
}

// ---- display ----

void EnemiesChunkGoalHandler::OnGoalDisplayed(const SerializableGuid& goalId) {
    for (const KillEnemiesChunkGoal* goal : Goals())
        if (goal->GetGoalID() == goalId) {
            if (!goal->IsCompleted()) SpawnIndicators(*goal);
            return;
        }
}

void EnemiesChunkGoalHandler::SpawnIndicators(const KillEnemiesChunkGoal& goal) {
    UI::IOffScreenTargetIndicatorsViewModel* indicators = GameplayWindowIndicators(Models());
    const SpawnInfoPerGoalData* record = TryGetSpawnInfoPerGoal(goal.GetGoalID());
    if (indicators == nullptr || record == nullptr) return;
    const auto* icons = _settingsModel != nullptr ? _settingsModel->Local().Enemies<Enemies::IEnemyIcons>() : nullptr;
    for (const SpawnInfo& info : record->goalsSpawnInfo) {
        Enemy* enemy = info.enemy.Get();
        if (enemy == nullptr || enemy->IsReadyToRelease()) continue;
        const std::optional<std::type_index> subType = enemy->EnemyType();
        // Without icon settings or a sub-type the indicator is still added, with an empty icon
        // name.
        const std::string icon = icons != nullptr && subType ? icons->GetEnemyIcon(*subType) : std::string();
        indicators->AddDistanceBasedIndicator(enemy->GetTransform(), icon,
                                              UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator, 1.0f);
    }
}

void EnemiesChunkGoalHandler::ResetIndicators(const SerializableGuid& goalId) {
    if (const SpawnInfoPerGoalData* record = TryGetSpawnInfoPerGoal(goalId))
        for (const SpawnInfo& info : record->goalsSpawnInfo) RemoveIndicator(info.enemy.Get());
}

void EnemiesChunkGoalHandler::RemoveIndicator(const Enemy* enemy) {
    if (enemy == nullptr) return;
    if (UI::IOffScreenTargetIndicatorsViewModel* indicators = GameplayWindowIndicators(Models()))
        indicators->RemoveDistanceBasedIndicator(enemy->GetTransform());
}

std::vector<ICameraFocusable*> EnemiesChunkGoalHandler::ProvideCameraTargets(const SerializableGuid& goalId) {
    // Offers at most one target: the enemy nearest to the character, or to the origin when there
    // is no character. Enemies that are gone or ready for release are passed over.
    const SpawnInfoPerGoalData* record = TryGetSpawnInfoPerGoal(goalId);
    if (record == nullptr) return {};
    const Engine::Component* character = _sceneContext != nullptr ? _sceneContext->Character() : nullptr;
    const glm::vec3 from = character != nullptr ? character->GetTransform()->GetPosition() : glm::vec3(0.0f);
    Enemy* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const SpawnInfo& info : record->goalsSpawnInfo) {
        Enemy* enemy = info.enemy.Get();
        if (enemy == nullptr || enemy->IsReadyToRelease()) continue;
        const glm::vec3 offset = enemy->GetTransform()->GetPosition() - from;
        // The squared length is enough for ordering: distances 3 and 4 compare as 9 and 16. On a
        // tie the earlier entry stays, because the test is strict.
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    if (nearest == nullptr) return {};
    return {nearest};
}

// ---- saving and disposal ----

void EnemiesChunkGoalHandler::UpdateActivatedGroupsSaveData() {
    // The list is written even when empty, and the untracked record is created if needed. Its
    // presence is what makes ChunkLoaded skip the legacy rebuild after the next load.
    SpawnInfoPerGoalData& untracked = GetOrCreateSpawnList(UNTRACKED_GOAL_ID);
    std::vector<SerializableGuid> ids;
    for (const SerializableGuid& id : _activatedGroupIds)
        if (!id.IsEmpty()) ids.push_back(id);
    untracked.activatedGroupIds = std::move(ids);
}

// Hands out the live record, not a copy, and refreshes the saved group ids at the same time; these
// go to the untracked record, whichever goal was asked for. An unknown goal gives false and a null
// record, with nothing refreshed.
bool EnemiesChunkGoalHandler::TryGetSpawnInfoData(const SerializableGuid& goalId,
                                                  std::shared_ptr<SpawnInfoPerGoalData>& record) {
    record.reset();
    for (const auto& candidate : _spawnInfoPerGoal)
        if (Text(candidate->goalID) == Text(goalId)) {
            record = candidate;
            break;
        }
    if (record == nullptr) return false;
    UpdateActivatedGroupsSaveData();
    return true;
}

void EnemiesChunkGoalHandler::Dispose() {
    // These functions capture this, so a goal that outlives the handler must not keep them.
    for (KillEnemiesChunkGoal* goal : Goals()) {
        goal->ProvideTotalAmount = nullptr;
        goal->ProvideKilledAmount = nullptr;
    }
    _goalSubscriptions.clear();
    _spawned.Reset();
    _killed.Reset();
    for (auto& binding : _groupSpawnEventBindings)
        if (binding != nullptr) binding->Dispose();
    _groupSpawnEventBindings.clear();
    _activatedGroupIds.clear();
    _activatedGroupTexts.clear();
    _spawnInfoPerGoal.clear();
    _loadedActivatedGroupIdsFromSave = false;
    _adventureConfig = nullptr;
    _entitiesSpawnModel = nullptr;
    _settingsModel = nullptr;
    _sceneContext = nullptr;
    EnemiesHandlerBase::Dispose();
}

}  // namespace Tundralis::Gameplay

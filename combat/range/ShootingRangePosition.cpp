/*
 * Fills rows with pooled daily-challenge dummies, tracks each until its close has completed and
 * schedules replacements; it also opens and closes the fixed practice dummies. Awake builds the
 * row tables, OnMiniGameModeChanged supplies the settings that spawning reads, and
 * SpawnFirstDailyDummies starts it. A close request lowers the active count at once, while the
 * completed close returns the dummy to its pool and starts a delayed respawn. Row lists, type
 * counts and spawn records describe the same dummies, so SpawnDummy and ReleaseDailyDummy have to
 * be changed together.
 */
#include "combat/range/ShootingRangePosition.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "combat/minigame/SniperMiniGameSettings.h"
#include "combat/range/DailyChallengeDummy.h"
#include "combat/range/ShootingRangeDummy.h"
#include "framework/pools/EffectObjectPool.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

namespace {

// A row's ends keep this far from its boundary points (at most half the row).
constexpr float RowInset = 0.45f;
// Anything shorter is rejected as a row, which also keeps the division by its length defined.
constexpr float MinRowLength = 0.001f;

}  // namespace

ShootingRangePosition::ShootingRangePosition() = default;
ShootingRangePosition::~ShootingRangePosition() = default;

void ShootingRangePosition::ReadFields(Engine::FieldReader& fields) {
    SniperPosition::ReadFields(fields);
    fields.References("_freePracticeDummies", _freePracticeDummies);
    // Sized first: the references are filled later into these very elements.
    _dailyChallengeRowHolders.assign(fields.ArraySize("_dailyChallengeRowHolders"), ShootingRangeRow());
    for (size_t i = 0; i < _dailyChallengeRowHolders.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_dailyChallengeRowHolders", i);
        ShootingRangeRow& row = _dailyChallengeRowHolders[i];
        row.RowIndex = entry.Int("RowIndex", 0);
        const Engine::FieldReader config = entry.Child("Config");
        config.Reference("Holder", row.Config.Holder);
        config.Reference("BoundaryPointA", row.Config.BoundaryPointA);
        config.Reference("BoundaryPointB", row.Config.BoundaryPointB);
    }
}

void ShootingRangePosition::SetFreePracticeDummies(std::vector<ShootingRangeDummy*> dummies) {
    _freePracticeDummies.assign(dummies.begin(), dummies.end());
}

// Only stores the rows. The tables used for spawning are built from them in Awake, so rows set
// later do not reach it.
void ShootingRangePosition::SetRows(std::vector<ShootingRangeRow> rows) { _dailyChallengeRowHolders = std::move(rows); }

void ShootingRangePosition::Awake() {
    SniperPosition::Awake();
    for (const ShootingRangeRow& row : _dailyChallengeRowHolders) {
        // With a repeated row index the later entry replaces the earlier one, slots included.
        _shootingRangeConfigsPerRow.insert_or_assign(row.RowIndex, row.Config);
        // The empty list matters: TrySpawnRandomRow walks this map, so a row without an entry
        // would never be picked.
        _dailyDummiesPerRow.insert_or_assign(row.RowIndex, {});
        BuildSpawnSlotsForRow(row.RowIndex, row.Config);
    }
}

void ShootingRangePosition::OnDestroy() {
    // A waiting respawn would otherwise resume and use this object's members.
    for (const Engine::RoutineHandle& respawn : _respawns) Engine::StopRoutine(respawn);
    _respawns.clear();
    // The records hold the subscriptions, whose handlers point to this object.
    _spawnedDummies.clear();
    SniperPosition::OnDestroy();
}

void ShootingRangePosition::BuildSpawnSlotsForRow(int rowIndex, const ShootingRangeRowConfig& config) {
    // Creates the entry even if the row is rejected below, so such a row has an empty slot list
    // rather than none.
    std::vector<glm::vec3>& slots = _spawnSlotsPerRow[rowIndex];
    slots.clear();
    Engine::Transform* holder = config.Holder.Get();
    Engine::Transform* pointA = config.BoundaryPointA.Get();
    Engine::Transform* pointB = config.BoundaryPointB.Get();
    if (holder == nullptr || pointA == nullptr || pointB == nullptr) {
        Engine::Log::Error("Shooting range boundary points are configured incorrectly");
        return;
    }
    // Both ends are taken at the holder's height, so the slots are level whatever the height of
    // the boundary points.
    const float height = holder->GetPosition().y;
    const glm::vec3 a(pointA->GetPosition().x, height, pointA->GetPosition().z);
    const glm::vec3 b(pointB->GetPosition().x, height, pointB->GetPosition().z);
    const float length = glm::distance(a, b);
    if (length < MinRowLength) {
        Engine::Log::Error("Shooting range boundary points are configured incorrectly");
        return;
    }
    const glm::vec3 along = (b - a) / length;
    // A row 10 long loses 0.45 at each end and keeps 9.1. One only 0.5 long loses 0.245 at each
    // end and keeps 0.01, so start and end never cross.
    const float inset = std::min(0.49f * length, RowInset);
    const glm::vec3 start = a + along * inset;
    const glm::vec3 end = b - along * inset;
    const float usable = glm::distance(start, end);
    if (usable < MinRowLength) {
        Engine::Log::Error("DailyDummiesSpawnOffset is probably too large for this row segment");
        return;
    }
    // The spacing is stretched to fill the row and never falls below the offset. With 9.1 usable
    // and an offset of 2, for example, there would be floor(4.55) + 1 = 5 slots, 2.275 apart.
    const int count = std::max(1, static_cast<int>(std::floor(usable / DailyDummiesSpawnOffset)) + 1);
    // A lone slot goes in the middle; the formula below would divide by zero for it.
    if (count == 1) {
        slots.push_back((start + end) * 0.5f);
        return;
    }
    slots.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        slots.push_back(start + (end - start) * (static_cast<float>(i) / static_cast<float>(count - 1)));
}

void ShootingRangePosition::OnMiniGameModeChanged(const SniperMiniGameSettings& settings, SniperMiniGameMode mode,
                                                  bool isUpgradePurchased) {
    // Only the address is kept, so the settings have to outlive their use here.
    _sniperMiniGameSettings = &settings;
    _mode = mode;
    _upgradePurchased = isUpgradePurchased;
    if (mode == SniperMiniGameMode::FreePractice) {
        // Already open dummies are left alone, so repeating the mode does not replay their flip.
        if (!_areFreePracticeDummiesEnabled) OpenFreePracticeDummies();
        return;
    }
    for (const auto& dummy : _freePracticeDummies)
        if (ShootingRangeDummy* practice = dummy.Get()) practice->Close();
    _areFreePracticeDummiesEnabled = false;
}

void ShootingRangePosition::OpenFreePracticeDummies() {
    for (const auto& dummy : _freePracticeDummies)
        if (ShootingRangeDummy* practice = dummy.Get()) practice->Open();
    _areFreePracticeDummiesEnabled = true;
}

void ShootingRangePosition::SetDailyDifficultyProgress(float progress) {
    // NaN reads as no progress.
    _dailyProgress = progress >= 0.0f ? std::min(progress, 1.0f) : 0.0f;
}

// Reads the wanted number of dummies off a curve at the current progress. Under the default
// rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4, and 0.4 gives 0.
int ShootingRangePosition::GetTargetActiveDummies() const {
    if (_sniperMiniGameSettings == nullptr) return 0;
    const float value = _sniperMiniGameSettings->MaxActiveDailyDummies().Evaluate(std::clamp(_dailyProgress, 0.0f, 1.0f));
    // Written as a negation so that NaN also ends up here.
    if (!(value > 0.0f)) return 0;
    // Far beyond any row's room; keeps the cast defined.
    return static_cast<int>(std::nearbyint(std::min(value, 1000.0f)));
}

void ShootingRangePosition::SpawnFirstDailyDummies() {
    _isDailySpawningEnabled = true;
    const int target = GetTargetActiveDummies();
    // Each try picks a row anew and does nothing when no row has room, so fewer dummies than the
    // target may appear.
    for (int i = 0; i < target; ++i) TrySpawnRandomRow();
}

// Picks evenly among the rows that have room, however much room each has. A dummy that is still
// closing takes up its place, because it leaves the row's list only on release.
void ShootingRangePosition::TrySpawnRandomRow() {
    if (_sniperMiniGameSettings == nullptr) return;
    std::vector<int> candidates;
    for (const auto& [rowIndex, dummies] : _dailyDummiesPerRow) {
        const DummiesRowConfig* config = _sniperMiniGameSettings->FindRowConfig(rowIndex);
        if (config == nullptr || config->MaxDummiesAmount <= 0 || config->AllowedTypes.empty()) continue;
        // With the upgrade a row holds one dummy at a time.
        const int capacity = _upgradePurchased ? 1 : config->MaxDummiesAmount;
        if (static_cast<int>(dummies.size()) < capacity) candidates.push_back(rowIndex);
    }
    if (candidates.empty()) return;
    // The size is passed as the upper bound, so this relies on the range excluding it.
    SpawnDummy(candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

// Everything that can fail comes before the first change to lists and counts, so an early return
// leaves the bookkeeping as it was.
void ShootingRangePosition::SpawnDummy(int rowIndex) {
    const auto configFound = _shootingRangeConfigsPerRow.find(rowIndex);
    if (configFound == _shootingRangeConfigsPerRow.end() || _sniperMiniGameSettings == nullptr) return;
    const SniperMiniGameSettings& settings = *_sniperMiniGameSettings;
    const DummiesRowConfig* rowConfig = settings.FindRowConfig(rowIndex);
    DailyDummyType type{};
    if (rowConfig == nullptr || !TryPickTypeWithRequirements(rowConfig->AllowedTypes, type)) return;

    const DailyChallengeDummyProfile* profile = settings.FindProfile(type);
    const Brask::EffectObjectPoolItemType poolType =
        profile != nullptr ? profile->TemplatePoolType : Brask::EffectObjectPoolItemType::ShootingRangeDummyEnemy;
    Brask::EffectObjectPool* pool = Brask::EffectObjectPool::Instance();
    if (pool == nullptr) return;
    Engine::GameObject* object = pool->Get(poolType);
    if (object == nullptr) return;
    auto* dummy = object->GetComponent<DailyChallengeDummy>();
    if (dummy == nullptr) {
        // The object is already out of the pool at this point and has to go back.
        pool->Release(poolType, object);
        return;
    }

    _dailyDummiesPerRow[rowIndex].emplace_back(dummy);
    ++_activeDailyCount;
    ++_activeTypeCounts[static_cast<int>(type)];

    const ShootingRangeRowConfig& config = configFound->second;
    Engine::Transform& transform = object->GetTransform();
    transform.SetParent(config.Holder.Get(), false);
    SpawnedDummy& record = _spawnedDummies[dummy];
    int slot = -1;
    // With no free slot the dummy stands at the holder's origin, and -1 marks that it occupies
    // none.
    if (TryPickFreeSlot(rowIndex, slot)) {
        record.slot = slot;
        transform.SetPosition(_spawnSlotsPerRow.at(rowIndex)[static_cast<size_t>(slot)]);
    } else {
        record.slot = -1;
        transform.SetLocalPosition(glm::vec3(0.0f));
    }
    // The object may still have the pose of its last life.
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));

    // The subscriptions live in the record, so erasing the record ends them.
    record.closeRequested = Engine::Subscription(
        dummy->OnCloseRequested, [this](DailyChallengeDummy* closing, DailyDummyCloseReason reason) {
            HandleCloseRequested(closing, reason);
        });
    record.closeCompleted = Engine::Subscription(
        dummy->OnCloseCompleted, [this](DailyChallengeDummy* closed) { HandleCloseCompleted(closed); });
    record.partHit = Engine::Subscription(
        dummy->OnDamagablePartHit, [this](DailyChallengeDummy* hit, bool isHeadshot, glm::vec3 point) {
            OnDailyDummyHit.Raise(hit, isHeadshot, point);
        });

    // Movement gets the boundary points themselves, not the inset ends that the slots use.
    const Engine::Transform* pointA = config.BoundaryPointA.Get();
    const Engine::Transform* pointB = config.BoundaryPointB.Get();
    dummy->Init(type, rowIndex, pointA != nullptr ? pointA->GetPosition() : glm::vec3(0.0f),
                pointB != nullptr ? pointB->GetPosition() : glm::vec3(0.0f), settings, _dailyProgress,
                _upgradePurchased);
    // A pooled object keeps the flag of its last life; a replacement during a
    // running challenge behaves like the dummies standing when it began.
    dummy->KeepBehavioursEnabled(_areDailyBehavioursEnabled);
    // Comes last: Init has to have filled the behaviours, and they take their starting point from
    // the position set above.
    dummy->Open();
}

// Leaves out survivor types once their cap is reached. With a cap of 2 and two of them spawned, a
// row that allows only survivors gets no dummy. An empty survivor list switches the cap off. The
// settings must be set, which SpawnDummy checks.
bool ShootingRangePosition::TryPickTypeWithRequirements(const std::vector<DailyDummyType>& allowed,
                                                        DailyDummyType& picked) const {
    if (allowed.empty()) return false;
    const SniperMiniGameSettings& settings = *_sniperMiniGameSettings;
    int survivors = 0;
    // Includes survivors that are still closing, since the counts drop only on release.
    for (DailyDummyType type : settings.SurvivorDummyTypes()) survivors += SpawnedCount(type);
    const int cap = std::max(0, settings.MaxActiveSurvivorDummies());
    const bool survivorsAllowed = settings.SurvivorDummyTypes().empty() || survivors < cap;
    std::vector<DailyDummyType> kept;
    kept.reserve(allowed.size());
    for (DailyDummyType type : allowed)
        if (survivorsAllowed || !settings.IsSurvivor(type)) kept.push_back(type);
    if (kept.empty()) return false;
    picked = PickWeighted(kept);
    return true;
}

DailyDummyType ShootingRangePosition::PickWeighted(const std::vector<DailyDummyType>& kept) const {
    std::unordered_map<int, float> weights;
    for (const DaillyChallengeDummyTypeChance& chance : _sniperMiniGameSettings->TypeChances())
        weights[static_cast<int>(chance.Type)] = chance.Weight;
    const auto weightOf = [&weights](DailyDummyType type) {
        const auto found = weights.find(static_cast<int>(type));
        return found != weights.end() && found->second > 0.0f ? found->second : 0.0f;
    };
    float total = 0.0f;
    for (DailyDummyType type : kept) total += weightOf(type);
    if (total > 0.0f) {
        const float r = Engine::Random::Value();
        float sum = 0.0f;
        for (DailyDummyType type : kept) {
            sum += weightOf(type);
            if (sum >= total * r) return type;
        }
        return kept.front();
    }
    return kept[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(kept.size())))];
}

// Occupancy is not stored but worked out from the records of the row's dummies, so erasing a
// record or setting its slot to -1 is enough to free the slot.
bool ShootingRangePosition::TryPickFreeSlot(int rowIndex, int& slot) const {
    const auto slots = _spawnSlotsPerRow.find(rowIndex);
    const auto dummies = _dailyDummiesPerRow.find(rowIndex);
    if (slots == _spawnSlotsPerRow.end() || slots->second.empty() || dummies == _dailyDummiesPerRow.end())
        return false;
    std::vector<bool> occupied(slots->second.size(), false);
    for (const auto& kept : dummies->second) {
        const auto record = _spawnedDummies.find(kept.Get());
        if (record != _spawnedDummies.end() && record->second.slot >= 0 &&
            record->second.slot < static_cast<int>(occupied.size()))
            occupied[static_cast<size_t>(record->second.slot)] = true;
    }
    std::vector<int> free;
    for (size_t i = 0; i < occupied.size(); ++i)
        if (!occupied[i]) free.push_back(static_cast<int>(i));
    if (free.empty()) return false;
    slot = free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
    return true;
}

void ShootingRangePosition::HandleCloseRequested(DailyChallengeDummy* dummy, DailyDummyCloseReason reason) {
    // Lowered when the close begins, though the dummy keeps its row place and slot until the flip
    // has ended. The floor at 0 is there because ResetDailyDummies zeroes the count on its own.
    _activeDailyCount = std::max(0, _activeDailyCount - 1);
    OnDailyDummyCloseRequested.Raise(dummy, reason);
}

void ShootingRangePosition::HandleCloseCompleted(DailyChallengeDummy* dummy) {
    // Released first, so that its row place and slot are free whether or not a respawn follows.
    ReleaseDailyDummy(dummy);
    if (_mode != SniperMiniGameMode::DailyChallenge || !_isDailySpawningEnabled) return;
    // Drops finished waits, which would otherwise pile up over a long challenge.
    std::erase_if(_respawns, [](const Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    _respawns.push_back(Engine::StartRoutine(*this, RespawnAfter(RespawnDelay())));
}

float ShootingRangePosition::RespawnDelay() const {
    if (_sniperMiniGameSettings == nullptr) return 0.0f;
    // Uses the progress at the moment the close completes; later progress does not change a wait
    // already running.
    return std::max(0.0f, _sniperMiniGameSettings->RespawnDelayCurve().Evaluate(std::clamp(_dailyProgress, 0.0f, 1.0f)));
}

Engine::Routine ShootingRangePosition::RespawnAfter(float delay) {
    co_yield Engine::WaitForSeconds(delay);
    // Tested again because mode, spawning and counts can all change during the wait. One completed
    // close brings at most one replacement, so a target that has risen meanwhile is not filled at
    // once.
    if (_mode == SniperMiniGameMode::DailyChallenge && _isDailySpawningEnabled &&
        _activeDailyCount < GetTargetActiveDummies())
        TrySpawnRandomRow();
}

void ShootingRangePosition::ReleaseDailyDummy(DailyChallengeDummy* dummy) {
    const auto record = _spawnedDummies.find(dummy);
    // A dummy without a record has already been released, so a second call does nothing.
    if (record == _spawnedDummies.end()) return;
    const DailyDummyType type = dummy->Type();
    auto& count = _activeTypeCounts[static_cast<int>(type)];
    count = std::max(0, count - 1);
    const auto row = _dailyDummiesPerRow.find(dummy->RowIndex());
    if (row != _dailyDummiesPerRow.end())
        std::erase_if(row->second, [dummy](const Engine::Ref<DailyChallengeDummy>& kept) { return kept.Get() == dummy; });
    // Unsubscribes the three handlers (this may run inside one of them).
    _spawnedDummies.erase(record);
    dummy->GetGameObject()->SetActive(false);
    dummy->DeInit();
    // Has to follow the same rule as SpawnDummy, or the object would go back under a pool type it
    // was not taken with.
    const DailyChallengeDummyProfile* profile =
        _sniperMiniGameSettings != nullptr ? _sniperMiniGameSettings->FindProfile(type) : nullptr;
    if (Brask::EffectObjectPool* pool = Brask::EffectObjectPool::Instance())
        pool->Release(profile != nullptr ? profile->TemplatePoolType
                                         : Brask::EffectObjectPoolItemType::ShootingRangeDummyEnemy,
                      dummy->GetGameObject());
}

void ShootingRangePosition::EnableDailyDummiesBehaviours(bool enable) {
    // Remembered for dummies spawned later; those already in the rows are switched right away
    // below.
    _areDailyBehavioursEnabled = enable;
    for (auto& [rowIndex, dummies] : _dailyDummiesPerRow)
        for (const auto& kept : dummies)
            if (DailyChallengeDummy* dummy = kept.Get()) dummy->EnableBehaviours(enable);
}

void ShootingRangePosition::ResetDailyDummies() {
    // Switched off first, so that the closes below do not schedule respawns when they complete.
    _isDailySpawningEnabled = false;
    EnableDailyDummiesBehaviours(false);
    for (auto& [rowIndex, dummies] : _dailyDummiesPerRow) {
        // A completed close removes its dummy from the row's list, so the loop walks a copy.
        const std::vector<Engine::Ref<DailyChallengeDummy>> copy = dummies;
        for (const auto& kept : copy)
            if (DailyChallengeDummy* dummy = kept.Get()) dummy->Close();
    }
    // Close raises no close request, so the count would not fall by itself.
    _activeDailyCount = 0;
    // Frees the slots at once, while the dummies may still be playing their closing flip.
    for (auto& [dummy, record] : _spawnedDummies) record.slot = -1;
}

std::vector<DailyChallengeDummy*> ShootingRangePosition::DailyDummiesInRow(int rowIndex) const {
    std::vector<DailyChallengeDummy*> result;
    const auto row = _dailyDummiesPerRow.find(rowIndex);
    if (row == _dailyDummiesPerRow.end()) return result;
    for (const auto& kept : row->second)
        if (DailyChallengeDummy* dummy = kept.Get()) result.push_back(dummy);
    return result;
}

// Null means an unknown row; an empty list means a row whose points were rejected.
const std::vector<glm::vec3>* ShootingRangePosition::SpawnSlots(int rowIndex) const {
    const auto slots = _spawnSlotsPerRow.find(rowIndex);
    return slots == _spawnSlotsPerRow.end() ? nullptr : &slots->second;
}

int ShootingRangePosition::AssignedSlot(const DailyChallengeDummy& dummy) const {
    // The cast only fits the map's key type; the dummy is not changed.
    const auto record = _spawnedDummies.find(const_cast<DailyChallengeDummy*>(&dummy));
    return record == _spawnedDummies.end() ? -1 : record->second.slot;
}

int ShootingRangePosition::SpawnedCount(DailyDummyType type) const {
    const auto found = _activeTypeCounts.find(static_cast<int>(type));
    return found == _activeTypeCounts.end() ? 0 : found->second;
}

}  // namespace Tundralis::Gameplay

/*
 * Turns petting into points, levels and cooldowns, and passes the results to the scene objects and
 * to event listeners. The saved state lives in _data as one record per id, while _objects refers
 * to the live objects; registration changes both together. Levels are not stored: a query derives
 * them from the points and the costs in the settings. Loading pushes times and levels to the
 * objects, and each Update repeats the times.
 */
#include "companion/friendship/FriendshipModel.h"

#include <algorithm>

#include "companion/FriendshipableObject.h"
#include "companion/LocalClock.h"
#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "player/character/Character.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

namespace {

using Object = FriendshipModel::Object;

std::vector<Engine::Ref<Object>> RegisteredObjects() {
    std::vector<Engine::Ref<Object>> objects;
    for (Object* object : SceneObjectsRegistry::GetAllConfigurable<Object>()) objects.emplace_back(object);
    return objects;
}

std::vector<FriendshipableObjectId> IdsOf(const std::vector<Engine::Ref<Object>>& objects) {
    std::vector<FriendshipableObjectId> ids;
    // A reference may outlive its scene object, so usability is checked before the id is read
    // through it.
    for (const auto& object : objects)
        if (object.IsUsable()) ids.push_back(object->GetFriendshipableObjectId());
    return ids;
}

}  // namespace

FriendshipModel::FriendshipModel(ScenesModel& scenes, SettingsModel& settings)
    : FriendshipModel(settings.Local().FriendshipableObjects<FriendshipableObjectsSettings>(), &scenes) {}

// The member order matters: _objects is declared before _data, so it is already filled when IdsOf
// reads it to create the records. Swapping the two declarations would read an unconstructed
// vector.
FriendshipModel::FriendshipModel(const FriendshipableObjectsSettings* settings, ScenesModel* scenes)
    : _settings(settings),
      _scenes(scenes),
      _objects(RegisteredObjects()),
      _data(settings, scenes != nullptr ? scenes->CurrentScene() : Scene::None, IdsOf(_objects)) {}

// Duplicates are judged by address, so two different objects with the same id are both held. They
// share one record, since the save data adds none for an id it already has.
void FriendshipModel::RegisterFriendshipableObject(Object& object) {
    for (const auto& held : _objects)
        if (held.Get() == &object) return;
    _objects.emplace_back(&object);
    _data.RegisterFriendshipableObject(object.GetFriendshipableObjectId());
}

// The record goes with the object, so registering that id again begins with a fresh one. An object
// that is not held changes nothing.
void FriendshipModel::UnregisterFriendshipableObject(Object& object) {
    auto found = std::find_if(_objects.begin(), _objects.end(), [&](const auto& held) { return held.Get() == &object; });
    if (found == _objects.end()) return;
    _objects.erase(found);
    _data.UnregisterFriendshipableObject(object.GetFriendshipableObjectId());
}

const FriendshipableObjectData* FriendshipModel::GetFriendshipableObjectData(FriendshipableObjectId id) const {
    const auto& records = _data.FriendshipableObjects();
    auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

int FriendshipModel::GetCurrentPoints(FriendshipableObjectId id) const { return _data.GetFriendshipPoints(id); }

int FriendshipModel::GetCurrentLevel(FriendshipableObjectId id) const { return _data.GetCurrentLevel(id); }

int FriendshipModel::GetMaxLevel(FriendshipableObjectId id) const { return _data.GetMaxLevel(id); }

bool FriendshipModel::HasMaxLevel(FriendshipableObjectId id) const { return GetCurrentLevel(id) == GetMaxLevel(id); }

// Added in 64 bits, so a total near the int limit cannot wrap to a negative one. With costs 10 and
// 20, 25 points are level 1; adding 5 gives 30, which is level 2, so the answer is true, while
// adding 4 gives false.
bool FriendshipModel::WillReachNewLevel(FriendshipableObjectId id, int pointsToAdd) const {
    const std::int64_t points = static_cast<std::int64_t>(GetCurrentPoints(id)) + pointsToAdd;
    return _data.GetFriendshipableLevel(id, points) > GetCurrentLevel(id);
}

// The record changes first, so listeners and the level lookup below see the new total. The event
// comes before the object's level update and is raised with the requested amount even if the id
// has no record or the total was held at its limit.
void FriendshipModel::AddFriendshipPoints(FriendshipableObjectId id, int points) {
    _data.AddFriendshipPoints(id, points);
    OnFriendshipIncreased.Raise(points);
    if (Object* object = FindObject(id)) object->UpdateFriendshipLevel(GetCurrentLevel(id));
}

void FriendshipModel::EngageBaseInteraction(FriendshipableObjectId id, bool updateNextEngagementTime) {
    if (updateNextEngagementTime) {
        // Without settings the cooldown is 0, which makes the next engagement available at once.
        // With 30 seconds and a local time of 1000, the record takes 1030:
        // CanEngageWithFriendshipableObject refuses at 1029 and agrees at 1030.
        const FriendshipableObjectSettings* settings = Settings(id);
        const int cooldown = settings != nullptr ? settings->EngagementCooldownInSec : 0;
        _data.SetNextEngagementAvailableAt(id, LocalClock::NowSeconds() + cooldown);
    }
    Object* object = FindObject(id);
    // Stays null without a scenes model, an active gameplay context or a character of this type;
    // the object is still told and receives the null.
    Gameplay::Character* character = nullptr;
    if (_scenes != nullptr)
        if (auto* context = _scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true))
            character = dynamic_cast<Gameplay::Character*>(context->Character());
    if (object != nullptr) object->OnBaseInteractionEngaged(character);
}

bool FriendshipModel::CanEngageWithFriendshipableObject(FriendshipableObjectId id) const {
    return LocalClock::NowSeconds() >= _data.GetNextEngagementAvailableAt(id);
}

std::vector<FriendshipUpgradeConfig> FriendshipModel::GetActiveUpgradesForCurrentLevel(FriendshipableObjectId id) const {
    std::vector<FriendshipUpgradeConfig> active;
    const FriendshipableObjectSettings* settings = Settings(id);
    if (settings == nullptr) return active;
    const size_t level = static_cast<size_t>(std::max(0, GetCurrentLevel(id)));
    const auto& upgrades = settings->UpgradesConfig;
    // Entry i belongs to level i + 1, so the level reached is also the number of active entries:
    // level 2 takes entries 0 and 1. The smaller of level and size keeps the end iterator inside
    // the list when there are fewer upgrades than levels.
    active.assign(upgrades.begin(), upgrades.begin() + static_cast<std::ptrdiff_t>(std::min(level, upgrades.size())));
    return active;
}

float FriendshipModel::GetUpgradeMultiplier(FriendshipableObjectId id, FriendshipUpgradeType upgradeType) const {
    const FriendshipableObjectSettings* settings = Settings(id);
    if (settings == nullptr) return 1.0f;
    // Read per hit and per cache: walks the active entries without a list.
    const auto& upgrades = settings->UpgradesConfig;
    const size_t active = std::min(static_cast<size_t>(std::max(0, GetCurrentLevel(id))), upgrades.size());
    // The flag, not the value 0, tells whether an entry was seen. A single active entry of -5
    // therefore gives -5, and entries of 10, 25 and 15 give 25.
    bool found = false;
    float largest = 0.0f;
    for (size_t i = 0; i < active; ++i) {
        if (upgrades[i].UpgradeType != upgradeType) continue;
        if (!found || upgrades[i].ModifierRelativeToBaseInPercents > largest)
            largest = upgrades[i].ModifierRelativeToBaseInPercents;
        found = true;
    }
    return found ? largest : 1.0f;
}

const FriendshipableObjectSettings* FriendshipModel::Settings(FriendshipableObjectId id) const {
    return _settings != nullptr ? _settings->Get(id) : nullptr;
}

// With several usable objects of one id, the one registered first is returned, so it alone
// receives level updates and petting from the callers here.
Object* FriendshipModel::FindObject(FriendshipableObjectId id) const {
    for (const auto& object : _objects)
        if (object.IsUsable() && object->GetFriendshipableObjectId() == id) return object.Get();
    return nullptr;
}

void FriendshipModel::UpdateEngagementTimes() {
    const auto& records = _data.FriendshipableObjects();
    // Neither the objects nor the listeners called in this loop may register or unregister an
    // object, because a change to _objects invalidates the iterators in use.
    for (const auto& object : _objects) {
        if (!object.IsUsable()) continue;
        auto record = records.find(object->GetFriendshipableObjectId());
        if (record == records.end()) continue;
        object->UpdateEngagementTime(record->second.NextEngagementTime());
        EngagementTimeUpdated.Raise(record->second);
    }
}

void FriendshipModel::Update() { UpdateEngagementTimes(); }

// Update refreshes just the times, so the loaded levels have to be handed over here; otherwise
// this model would next send a level when points are added.
void FriendshipModel::OnDataLoaded() {
    UpdateEngagementTimes();
    for (const auto& object : _objects)
        if (object.IsUsable()) object->UpdateFriendshipLevel(GetCurrentLevel(object->GetFriendshipableObjectId()));
}

}  // namespace Tundralis

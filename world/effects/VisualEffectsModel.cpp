/*
 * Plays timed visual effects with pooled objects. Play turns a request into an entry with absolute
 * spawn and despawn times, and Update moves due entries from the schedule to a per-owner list of
 * live instances, then returns expired ones to the pool. Both lists are kept sorted by time, so
 * the due entries are always at the front. Stop ends a live effect early. Tool effects use the
 * same pool but skip the schedule, and their caller decides when to release them.
 */
#include "world/effects/VisualEffectsModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/pools/NamedObjectsPool.h"
#include "items/catalogue/DestructibleVfxInfo.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/ToolSkin.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "player/destructibles/DestructibleVfxSettings.h"
#include "player/gathering/ToolVfxSettings.h"
#include "world/effects/VisualEffectView.h"
#include "world/effects/VisualEffectsSettings.h"

namespace Tundralis::Gameplay {

namespace {

// The first argument of max is a millionth of the value itself and can never let a non-zero value
// pass, so the limit is in effect eight times the smallest normal float, about 9.4e-38. A life
// time of 0.001 is therefore not taken as zero.
bool Approximately0(float value) {
    return std::fabs(value) < std::max(0.000001f * std::fabs(value), std::numeric_limits<float>::min() * 8.0f);
}

}  // namespace

VisualEffectsModel::VisualEffectsModel(const VisualEffectsSettings& settings, Brask::NamedObjectsPool* pool,
                                       InventoryModel* inventory, std::function<float()> clock)
    : _effectsSettings(settings), _pool(pool), _inventoryModel(inventory), _clock(std::move(clock)) {}

void VisualEffectsModel::LoadAssets() {
    if (_pool == nullptr) return;
    std::unordered_map<std::string, int> prewarm;
    for (const VisualEffectSettings& effect : _effectsSettings.Effects())
        if (!effect.Name().empty()) prewarm.emplace(effect.Name(), effect.PrewarmCount);  // the first entry wins
    _pool->Init(prewarm);
}

// Requests of type None or of a type without settings are dropped silently.
void VisualEffectsModel::Play(const VisualEffectInfo& info) {
    if (info.Type == VisualEffectType::None) return;
    const VisualEffectSettings* settings = _effectsSettings.Get(info.Type);
    if (settings == nullptr) return;
    const float now = _clock();
    // A zero life time in the request means the one from the settings.
    const float lifeTime = Approximately0(info.LifeTime) ? settings->LifeTime : info.LifeTime;
    ScheduledVisualEffect effect;
    effect.OwnerHashCode = info.OwnerIdHashCode;
    effect.Type = info.Type;
    // Only a pointer to the name is stored, so the settings must stay in place until the effect
    // has spawned.
    effect.Name = &settings->Name();
    effect.SpawnTime = now + settings->Delay;
    // The delay shifts both ends and does not shorten the life: at time 10 with a delay of 0.5 and
    // a life of 2, the effect spawns at 10.5 and leaves at 12.5.
    effect.DeSpawnTime = now + settings->Delay + lifeTime;
    effect.Position = info.Position + settings->Offset;
    effect.SecondaryPosition = info.SecondaryPosition + settings->SecondaryOffset;
    effect.Rotation = info.Rotation;
    effect.Parent = Engine::Ref<Engine::Transform>(info.Parent);
    effect.ResetLocalPosition = info.ResetLocalPosition;
    effect.SetRotation = info.SetRotation;
    ScheduleEffect(effect);
}

void VisualEffectsModel::Play(const DestructibleVfxInfo& info) {
    if (info.Settings == nullptr) return;
    const DestructibleVfxSettings& settings = *info.Settings;
    const float now = _clock();
    ScheduledVisualEffect effect;
    effect.OwnerHashCode = info.OwnerIdHashCode;
    // Stop ignores type None, so an effect played this way cannot be stopped by type and stays
    // until it expires or its object is destroyed.
    effect.Type = VisualEffectType::None;
    effect.Name = &settings.Name();
    effect.SpawnTime = now + settings.Delay;
    effect.DeSpawnTime = now + settings.Delay + settings.LifeTime;
    effect.Position = info.Position + settings.Offset;
    effect.SecondaryPosition = info.SecondaryPosition + settings.SecondaryOffset;
    effect.Parent = Engine::Ref<Engine::Transform>(info.Parent);
    effect.ResetLocalPosition = info.ResetLocalPosition;
    ScheduleEffect(effect);
}

// Keeps _scheduledEffects in ascending spawn time, which SpawnEffects relies on when it stops at
// the first entry not yet due. Adding time 2 to 1, 2, 3 puts it at index 1.
void VisualEffectsModel::ScheduleEffect(const ScheduledVisualEffect& effect) {
    // Before the first entry not earlier than it: a new effect goes before older ones of the same time.
    auto place = std::lower_bound(_scheduledEffects.begin(), _scheduledEffects.end(), effect.SpawnTime,
                                  [](const ScheduledVisualEffect& entry, float time) { return entry.SpawnTime < time; });
    _scheduledEffects.insert(place, effect);
}

void VisualEffectsModel::Update() {
    const float now = _clock();
    // Spawning goes first with the same time value, so an effect whose whole life fell between two
    // updates is spawned and released in one call: with times 10.1 to 10.3 and an update at 10.5,
    // it does not linger for another update.
    SpawnEffects(now);
    CheckEffectsExpiration(now);
}

void VisualEffectsModel::SpawnEffects(float now) {
    size_t due = 0;
    while (due < _scheduledEffects.size() && _scheduledEffects[due].SpawnTime <= now) ++due;
    if (due == 0) return;
    // A due entry is removed below whether or not it could be spawned; a failed one is not tried
    // again.
    for (size_t i = 0; i < due; ++i) SpawnEffect(_scheduledEffects[i]);
    // Spawning calls no one who could schedule, so the due entries are still the first ones.
    _scheduledEffects.erase(_scheduledEffects.begin(), _scheduledEffects.begin() + static_cast<std::ptrdiff_t>(due));
}

// Takes an instance from the pool, places it and files it under its owner. Without a pool, a name
// or an instance the effect is dropped and nothing is recorded.
void VisualEffectsModel::SpawnEffect(const ScheduledVisualEffect& effect) {
    if (_pool == nullptr || effect.Name == nullptr || effect.Name->empty()) return;
    Engine::GameObject* instance = nullptr;
    // A name unknown to the pool arrives as an exception; catching it here lets the other due
    // effects of this update still spawn.
    try {
        instance = _pool->TryGet<Engine::GameObject>(*effect.Name);
    } catch (const std::out_of_range&) {
        Engine::Log::Error("The effects pool has no template named " + *effect.Name);
    }
    if (instance == nullptr) return;
    Engine::Transform& transform = instance->GetTransform();
    transform.SetParent(effect.Parent.Get(), false);
    transform.SetPosition(effect.Position);
    // Runs after SetPosition and overrides it, placing the instance at its parent's origin. The
    // trail points below still use the effect's own positions.
    if (effect.ResetLocalPosition) transform.SetLocalPosition(glm::vec3(0.0f));
    if (effect.SetRotation) transform.SetRotation(effect.Rotation);
    if (auto* projectile = instance->GetComponent<ProjectileVisualEffect>())
        projectile->SetPoints(effect.Position, effect.SecondaryPosition);
    // Creates an empty list for an owner seen for the first time.
    std::vector<SpawnedVisualEffect>& list = _spawnedEffectsByOwnerId[effect.OwnerHashCode];
    auto place = std::lower_bound(list.begin(), list.end(), effect.DeSpawnTime,
                                  [](const SpawnedVisualEffect& entry, float time) {
                                      return entry.EffectInfo.DeSpawnTime < time;
                                  });
    // Sorted by despawn time, not by spawn time, because expiry reads from the front: a short
    // effect spawned later can stand before a long one.
    list.insert(place, SpawnedVisualEffect{Engine::Ref<Engine::GameObject>(instance), effect});
}

// For each owner, releases the entries whose time has come and then drops those whose object no
// longer exists. With despawn times 5, 6, 6, 9 and now at 6, the first three go and the last
// stays.
void VisualEffectsModel::CheckEffectsExpiration(float now) {
    for (auto owner = _spawnedEffectsByOwnerId.begin(); owner != _spawnedEffectsByOwnerId.end();) {
        std::vector<SpawnedVisualEffect>& list = owner->second;
        const size_t before = list.size();
        size_t due = 0;
        while (due < list.size() && list[due].EffectInfo.DeSpawnTime <= now) ++due;
        for (size_t i = 0; i < due; ++i)
            if (Engine::GameObject* instance = list[i].WorldObject.Get(); instance != nullptr && _pool != nullptr)
                _pool->Release(instance);
        if (due > 0) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(due));
        // Instances destroyed with their parent leave without going back to the pool.
        std::erase_if(list, [](const SpawnedVisualEffect& entry) { return !entry.WorldObject.IsAlive(); });
        if (before > 0 && list.empty())
            owner = _spawnedEffectsByOwnerId.erase(owner);
        else
            ++owner;
    }
}

// Ends one effect per call: the first of that type in the owner's list, which is the one due to
// expire soonest. Effects still waiting in the schedule are not looked at.
void VisualEffectsModel::Stop(const VisualEffectToStopInfo& info) {
    if (info.Type == VisualEffectType::None) return;
    auto owner = _spawnedEffectsByOwnerId.find(info.OwnerIdHashCode);
    if (owner == _spawnedEffectsByOwnerId.end()) return;
    std::vector<SpawnedVisualEffect>& list = owner->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->EffectInfo.Type != info.Type) continue;
        if (Engine::GameObject* instance = it->WorldObject.Get(); instance != nullptr && _pool != nullptr)
            _pool->Release(instance);
        list.erase(it);
        // The erase has invalidated the iterator, so the loop must not go on.
        return;
    }
}

// Null when the owner has no list. The pointer leads into the live data, so a later Update or Stop
// can change the list or remove it; do not keep it across those calls.
const std::vector<SpawnedVisualEffect>* VisualEffectsModel::SpawnedEffects(int owner) const {
    auto found = _spawnedEffectsByOwnerId.find(owner);
    return found == _spawnedEffectsByOwnerId.end() ? nullptr : &found->second;
}

// Gives Undefined whenever there is no answer: no inventory, another kind of equipment manager, a
// tool type other than the two handled here, or no skin equipped.
ItemId VisualEffectsModel::GetEquippedSkinId(GatheringToolType tool) const {
    if (_inventoryModel == nullptr) return ItemId::Undefined;
    auto* manager = dynamic_cast<EquipmentManager*>(_inventoryModel->EquipmentManager());
    if (manager == nullptr) return ItemId::Undefined;
    const ToolSkin* skin = nullptr;
    if (tool == GatheringToolType::Main) skin = manager->GetEquipped<ToolSkin>(EquipmentSlot::AxeSkin);
    else if (tool == GatheringToolType::Shovel) skin = manager->GetEquipped<ToolSkin>(EquipmentSlot::ShovelSkin);
    return skin != nullptr ? skin->Id() : ItemId::Undefined;
}

// Hands out an instance that appears in neither the schedule nor the owner lists, so Update will
// not expire it; the caller returns it through ReleaseToolEffect. The result is null when
// settings, pool, name or instance are missing.
Engine::GameObject* VisualEffectsModel::GetToolEffect(const ToolVisualEffectInfo& info) {
    const ToolVfxSettings* tool = _effectsSettings.GetToolVfx(info.ToolType);
    if (tool == nullptr || _pool == nullptr) return nullptr;
    // The equipped skin takes part in the choice, so the same tool can give different effects.
    const ToolVisualEffectData& data = tool->Get(info.IsPrimary, info.IsBoosted, GetEquippedSkinId(info.ToolType));
    if (data.Name().empty()) return nullptr;
    Engine::GameObject* instance = nullptr;
    try {
        instance = _pool->TryGet<Engine::GameObject>(data.Name());
    } catch (const std::out_of_range&) {
        Engine::Log::Error("The effects pool has no template named " + data.Name());
    }
    if (instance == nullptr) return nullptr;
    Engine::Transform& transform = instance->GetTransform();
    // The request holds its parent as a pointer to const, while attaching a child needs a mutable
    // one.
    transform.SetParent(const_cast<Engine::Transform*>(info.Parent), false);
    transform.SetLocalPosition(data.PositionOffset);
    // The identity rotation (glm takes w first) clears any turn left from the instance's previous
    // use.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return instance;
}

void VisualEffectsModel::ReleaseToolEffect(Engine::GameObject* effect) {
    if (effect != nullptr && _pool != nullptr) _pool->Release(effect);
}

// A tool without effect settings counts as not auto-disabling.
bool VisualEffectsModel::CheckAutoDisableSecondaryToolEffect(GatheringToolType tool) const {
    const ToolVfxSettings* settings = _effectsSettings.GetToolVfx(tool);
    return settings != nullptr && settings->ShouldAutoDisableSecondary;
}

}  // namespace Tundralis::Gameplay

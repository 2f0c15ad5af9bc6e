/*
 * Carries a destructible's damage to the visual effects. A component subscribes to its
 * destructible's damage event and raises one of two static requests with itself as argument.
 * DestructibleVfxModel hears the request and calls back the owner's virtual spawn method with the
 * settings and the effects, so components need no reference to either. The constant variant plays
 * fixed effect types, while the object-based one looks its effect up by tool or dominant drop.
 * Awake must find the sibling components before Start subscribes to them, and subscriptions are
 * reset on destroy or dispose because their callbacks hold a bare this pointer.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/EnumTraits.h"
#include "items/catalogue/DestructibleVfxInfo.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "player/IVisualEffectsSettings.h"
#include "player/destructibles/DestructibleDropBase.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleVfxConstant.h"
#include "player/destructibles/DestructibleVfxModel.h"
#include "player/destructibles/DestructibleVfxObjectBased.h"
#include "player/destructibles/DestructibleVfxSettings.h"

namespace Tundralis::Gameplay {

namespace {
// Name() returns a reference, so the empty fallback has to outlive the call.
const std::string NoName;
}  // namespace

const std::string& DestructibleVfxSettings::Name() const { return Template != nullptr ? Template->GetName() : NoName; }

// The fallbacks for life time, delay and prewarm count repeat the struct's own initial values;
// change both together, or settings read from fields and settings built in code will differ.
DestructibleVfxSettings DestructibleVfxSettings::Read(const Engine::FieldReader& fields) {
    DestructibleVfxSettings settings;
    settings.Template = fields.TemplateRef("_template");
    settings.LifeTime = fields.Float("_lifeTime", 1.0f);
    settings.Delay = fields.Float("_delay", 0.0f);
    settings.Offset = fields.Vec3("_offset");
    settings.SecondaryOffset = fields.Vec3("_secondaryOffset");
    settings.PrewarmCount = fields.Int("_prewarmCount", 5);
    return settings;
}

// Folds the 64-bit instance id into 32 bits by XOR of its halves, so the upper half still counts:
// 0x0000000100000002 gives 2 ^ 1 = 3. The result may be negative and is not guaranteed to be
// unique.
int DestructibleVfx::OwnerIdOf(const Engine::Object& object) {
    const std::uint64_t id = object.GetInstanceId();
    return static_cast<int>(static_cast<std::uint32_t>(id ^ (id >> 32)));
}

void DestructibleVfx::Awake() { _destructibleObject = GetComponent<DestructibleObject>(); }

// Without a destructible on the object nothing is subscribed, and the component stays silent.
void DestructibleVfx::Start() {
    if (DestructibleObject* destructible = _destructibleObject.Get())
        _damageReceived = Engine::Subscription(destructible->DamageReceived, [this] { OnDamageReceived(); });
}

void DestructibleVfx::OnDestroy() { _damageReceived.Reset(); }

// Death is judged by IsAlive at the moment of the event, so the health must already be lowered
// when DamageReceived is raised.
void DestructibleVfx::OnDamageReceived() {
    DestructibleObject* destructible = _destructibleObject.Get();
    if (destructible == nullptr) return;
    // The killing hit plays only the death effect.
    if (destructible->IsAlive())
        RequestSpawnHitVfx.Raise(this);
    else
        RequestSpawnDeathVfx.Raise(this);
}

void DestructibleVfxConstant::ReadFields(Engine::FieldReader& fields) {
    _customEffectTypeHit = EnumField::Read(fields, "_customEffectTypeHit", VisualEffectType::None);
    _customEffectTypeDestroy = EnumField::Read(fields, "_customEffectTypeDestroy", VisualEffectType::None);
}

void DestructibleVfxConstant::SpawnHitVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) {
    Spawn(_customEffectTypeHit, settings, effects);
}

void DestructibleVfxConstant::SpawnDeathVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) {
    Spawn(_customEffectTypeDestroy, settings, effects);
}

// The effect plays at the destructible's position at the time of the call. A missing destructible,
// missing settings or a type the settings have no effect for drops the request without a log.
void DestructibleVfxConstant::Spawn(VisualEffectType type, const IVisualEffectsSettings* settings,
                                    IVisualEffects& effects) {
    DestructibleObject* destructible = Destructible();
    if (destructible == nullptr || settings == nullptr || !settings->HasEffect(type)) return;
    effects.Play(VisualEffectInfo(OwnerIdOf(*destructible), type, destructible->GetTransform()->GetPosition(), nullptr,
                                  false));
}

void DestructibleVfxObjectBased::Awake() {
    // The base fills the destructible reference that Start reads through Destructible().
    DestructibleVfx::Awake();
    _drop = GetComponent<DestructibleDropBase>();
}

void DestructibleVfxObjectBased::Start() {
    DestructibleVfx::Start();
    // The tool is read once here; a later change of the required tool would not reach the effects.
    if (DestructibleObject* destructible = Destructible()) _toolType = destructible->RequiredGatheringTool();
    DestructibleDropBase* drop = _drop.Get();
    if (drop == nullptr) return;
    // Lists that are already filled are counted now, since their setup event may have been raised
    // before this subscription.
    if (!drop->Config().empty()) ComputeDominantDrop();
    // Category drops fill their lists later.
    _configSetup = Engine::Subscription(drop->OnConfigSetup, [this] { ComputeDominantDrop(); });
}

void DestructibleVfxObjectBased::OnDestroy() {
    _configSetup.Reset();
    DestructibleVfx::OnDestroy();
}

// Adds up each item's amount over all states and keeps the item with the largest sum. With 3 of A
// in one state and 2 of B in each of two states, B wins by 4 to 3. It runs again on every
// OnConfigSetup and starts from empty sums each time.
void DestructibleVfxObjectBased::ComputeDominantDrop() {
    const DestructibleDropBase* drop = _drop.Get();
    if (drop == nullptr) return;
    // Sums in the order the items are first met, so a tie keeps the first.
    std::vector<std::pair<ItemId, long long>> sums;
    for (const auto& state : drop->Config())
        for (const auto& entry : state.Items()) {
            // Amounts of zero or less neither enter an item into the contest nor lower its sum.
            if (entry.Amount() < 1) continue;
            auto found = std::find_if(sums.begin(), sums.end(),
                                      [&](const auto& sum) { return sum.first == entry.GetItemId(); });
            if (found == sums.end())
                sums.emplace_back(entry.GetItemId(), entry.Amount());
            else
                found->second += entry.Amount();
        }
    const std::pair<ItemId, long long>* best = nullptr;
    for (const auto& sum : sums)
        if (best == nullptr || sum.second > best->second) best = &sum;
    // If no entry counted, the previous result stands, which is Undefined before the first
    // success.
    if (best != nullptr) _dominantDrop = best->first;
}

// Groups the effect under the destructible's id, or under this component's own id when there is no
// destructible. The info holds a pointer to the settings, not a copy.
void DestructibleVfxObjectBased::Play(const DestructibleVfxSettings& settings, IVisualEffects& effects) {
    DestructibleObject* destructible = Destructible();
    DestructibleVfxInfo info;
    info.OwnerIdHashCode = OwnerIdOf(destructible != nullptr ? static_cast<const Engine::Object&>(*destructible)
                                                             : static_cast<const Engine::Object&>(*this));
    info.Settings = &settings;
    info.Position = GetTransform()->GetPosition();
    effects.Play(info);
}

void DestructibleVfxObjectBased::SpawnHitVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) {
    if (settings == nullptr) return;
    // The shovel takes precedence: for objects dug with it the dominant drop is not consulted.
    const DestructibleVfxSettings* vfx =
        _toolType == GatheringToolType::Shovel ? settings->GetSnowHitVfx() : settings->GetHitVfx(_dominantDrop);
    if (vfx != nullptr) Play(*vfx, effects);
}

void DestructibleVfxObjectBased::SpawnDeathVfx(const IVisualEffectsSettings* settings, IVisualEffects& effects) {
    if (settings == nullptr) return;
    const bool shovel = _toolType == GatheringToolType::Shovel;
    const DestructibleVfxSettings* vfx = shovel ? settings->GetSnowDestroyVfx() : settings->GetDestroyVfx(_dominantDrop);
    // A death effect needs both a settings entry and a template; lacking either, it is logged as
    // an error instead of played.
    if (vfx != nullptr && vfx->Template != nullptr) {
        Play(*vfx, effects);
        return;
    }
    // Names the key the lookup used, so the log shows which settings entry to fill in.
    const std::string what = shovel ? std::string("Shovel") : std::string(Brask::EnumName(_dominantDrop));
    Brask::BraskLogger::LogError("[DestructibleVfxObjectBased.SpawnDeathVfx()] The destroy effect of " +
                                 GetGameObject()->GetName() + " has no template [" + what + "]");
}

// The requests are static events, so one model serves the components of all destructibles.
DestructibleVfxModel::DestructibleVfxModel(const IVisualEffectsSettings* settings, IVisualEffects* effects)
    : _settings(settings), _effects(effects) {
    _hitRequests = Engine::Subscription(DestructibleVfx::RequestSpawnHitVfx,
                                        [this](DestructibleVfx* owner) { SpawnHitVfx(owner); });
    _deathRequests = Engine::Subscription(DestructibleVfx::RequestSpawnDeathVfx,
                                          [this](DestructibleVfx* owner) { SpawnDeathVfx(owner); });
}

DestructibleVfxModel::~DestructibleVfxModel() = default;

// Once both subscriptions are reset, further requests no longer reach this model.
void DestructibleVfxModel::Dispose() {
    _hitRequests.Reset();
    _deathRequests.Reset();
}

// The settings may be null here; the spawn methods check them themselves.
void DestructibleVfxModel::SpawnHitVfx(DestructibleVfx* vfxOwner) {
    if (vfxOwner != nullptr && _effects != nullptr) vfxOwner->SpawnHitVfx(_settings, *_effects);
}

void DestructibleVfxModel::SpawnDeathVfx(DestructibleVfx* vfxOwner) {
    if (vfxOwner != nullptr && _effects != nullptr) vfxOwner->SpawnDeathVfx(_settings, *_effects);
}

}  // namespace Tundralis::Gameplay

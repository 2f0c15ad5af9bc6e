/*
 * Runs sniper mode from the interaction that offers it, through zooming and shooting, to the
 * return to normal play. Interacting with a sniper position shows its go window;
 * ActivateSniperMode then needs an equipped sniper rifle, builds an accessor for it and hands over
 * to the position, and DeactivateSniperMode gives control back. In between, zooming goes through
 * the position, and a shot is a ray from the scope camera, resolved into damage, an unlock or a
 * surface effect. These steps share the active position and the current accessor. Events tell
 * listeners of state changes, full scoping and shot results.
 */
#include "combat/sniper/SniperModeModel.h"

#include <cmath>
#include <utility>

#include "audio/playback/SoundContext.h"
#include "audio/playback/SoundEffect.h"
#include "combat/enemies/EnemyDamagablePart.h"
#include "combat/player/CharacterCombatModel.h"
#include "combat/sniper/SniperCamera.h"
#include "combat/sniper/SniperComponentAccessor.h"
#include "combat/sniper/SniperModeSettings.h"
#include "combat/sniper/SniperPosition.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/SniperRifle.h"
#include "platform/camera/Ray.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/tween/Tweens.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterVisual.h"
#include "scavenges/defence/ICombatTarget.h"
#include "scavenges/defence/IDamageablePart.h"
#include "sdk/device/HapticModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "upgrades/UpgradableUnlocker.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/ICompanionsSpawnModel.h"
#include "world/zones/ICompanionControl.h"

namespace Tundralis::Gameplay {

namespace {

// A null sound is skipped, so callers can pass an accessor's sound without checking whether it
// loaded.
void Play2D(KorvaneAudio::SoundEffect* sound, const Engine::Object* context) {
    if (sound == nullptr) return;
    sound->Play2D(context != nullptr ? KorvaneAudio::SoundContext::Of(context) : KorvaneAudio::SoundContext());
}

// Gives a zero vector for lengths under 1e-5 instead of dividing by almost nothing; (0, 3, 4) has
// length 5 and becomes (0, 0.6, 0.8).
glm::vec3 Normalised(const glm::vec3& vector) {
    const float length = glm::length(vector);
    return length < 1e-5f ? glm::vec3(0.0f) : vector / length;
}

}  // namespace

// _character reads _c, not the parameter that was moved from, so _c must be declared before
// _character in the class. The handlers capture this, so the subscriptions have to end before the
// model does.
SniperModeModel::SniperModeModel(Collaborators collaborators) : _c(std::move(collaborators)), _character(_c.character) {
    if (_c.interaction != nullptr) {
        _interactionStarted = Engine::Subscription(
            _c.interaction->InteractionStarted, [this](IInteractable& interactable) { HandleCharacterInteractionStart(interactable); });
        _interactionEnded = Engine::Subscription(
            _c.interaction->InteractionEnded, [this](IInteractable& interactable) { HandleCharacterInteractionEnd(interactable); });
    }
}

SniperModeModel::~SniperModeModel() { Dispose(); }

void SniperModeModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Engine::Tweens::Kill(this);
    for (auto& accessor : _accessors) accessor->Dispose();
    _interactionStarted = Engine::Subscription();
    _interactionEnded = Engine::Subscription();
}

glm::vec2 SniperModeModel::CameraRotationVelocity() const {
    const SniperPosition* position = _activeSniperPosition.Get();
    const SniperCamera* camera = position != nullptr ? position->GetSniperCamera() : nullptr;
    return camera != nullptr ? camera->CurrentRotationVelocity() : glm::vec2(0.0f);
}

void SniperModeModel::HandleCharacterInteractionStart(IInteractable& interactable) {
    // Other kinds of interactable fail the cast and are ignored.
    if (auto* position = dynamic_cast<SniperPosition*>(&interactable)) ShowGoWindow(*position);
}

void SniperModeModel::HandleCharacterInteractionEnd(IInteractable& interactable) {
    auto* position = dynamic_cast<SniperPosition*>(&interactable);
    if (position != nullptr && _c.windows.hideGoWindow) _c.windows.hideGoWindow(*position);
}

void SniperModeModel::ShowGoWindow(SniperPosition& position) {
    if (_c.windows.showGoWindow) _c.windows.showGoWindow(*this, position);
}

bool SniperModeModel::HasSniperPosition(const std::string& positionId) const {
    return SceneObjectsRegistry::GetGuidOwner<SniperPosition>(positionId, true) != nullptr;
}

void SniperModeModel::ActivateSniperModeAt(const std::string& positionId) {
    if (SniperPosition* position = SceneObjectsRegistry::GetGuidOwner<SniperPosition>(positionId, true))
        ActivateSniperMode(*position);
}

void SniperModeModel::HideSniperPositionGoWindow(const std::string& positionId) {
    SniperPosition* position = SceneObjectsRegistry::GetGuidOwner<SniperPosition>(positionId, true);
    if (position != nullptr && _c.windows.hideGoWindow) _c.windows.hideGoWindow(*position);
}

void SniperModeModel::ActivateSniperMode(SniperPosition& position) {
    // Without a sniper rifle equipped the call ends here, before any state has changed, so nothing
    // has to be undone.
    SniperRifle* rifle = _c.equipment != nullptr ? _c.equipment->GetEquipped<SniperRifle>(EquipmentSlot::Sniper) : nullptr;
    if (rifle == nullptr) return;
    _isActive = true;
    // Accessors left by earlier entries are no one's any more.
    for (auto& accessor : _accessors) accessor->Dispose();
    _accessors.clear();
    _accessors.push_back(std::make_unique<Gameplay::SniperComponentAccessor>(_c.settings, rifle->Settings(), _c.effects));
    // The raw pointer stays valid while the vector holds the accessor, and it is set before the
    // window and the position are activated with it.
    _sniperComponentAccessor = _accessors.back().get();
    Engine::Time::SetMultiTouchEnabled(true);
    _activeSniperPosition = &position;
    Character* character = _character.Get();
    if (character != nullptr) character->SetActionsLocked(true);
    if (_c.camera != nullptr) _c.camera->SetEnabled(false);
    if (_c.windows.hideGoWindow) _c.windows.hideGoWindow(position);
    if (_c.windows.showSniperWindow) _c.windows.showSniperWindow(*this);
    position.Activate(_sniperComponentAccessor, _c.settings, character, _c.camera);
    SetCompanionActive(false);
    // Raised last, so listeners find the accessor, the position and the windows already set up.
    _activeStateChanged.Raise(true);
}

void SniperModeModel::DeactivateSniperMode(float characterAppearDelay) {
    // Cleared first, so ZoomIn and ZoomOut called during the steps below do nothing.
    _isActive = false;
    if (_c.camera != nullptr) _c.camera->SetEnabled(true);
    Engine::Time::SetMultiTouchEnabled(false);
    if (_c.windows.hideSniperWindow) _c.windows.hideSniperWindow();
    Character* character = _character.Get();
    if (character != nullptr) character->SetActionsLocked(false);
    SniperPosition* position = _activeSniperPosition.Get();
    if (position != nullptr) ShowGoWindow(*position);
    if (character != nullptr)
        if (auto* visual = dynamic_cast<CharacterVisual*>(character->Visual())) visual->ShowGun(false, false, false, false);
    if (position != nullptr) position->Deactivate(_c.camera);
    // Only the pointer is dropped. The accessor itself stays in _accessors until the next entry
    // clears it or the model is destroyed, so the position, which was given the same pointer, is
    // not left with a dangling one.
    _sniperComponentAccessor = nullptr;
    SetCompanionActive(true);
    _activeStateChanged.Raise(false);
    ShowCharacterVisualAfter(characterAppearDelay);
}

void SniperModeModel::ShowCharacterVisualAfter(float delay) {
    Engine::Ref<Character> character = _character;
    Engine::Sequence wait = Engine::Tweens::NewSequence();
    // Unscaled, so the wait keeps its pace when game time is slowed or paused; the target lets
    // Dispose cancel it.
    wait.SetTarget(this).SetUnscaled(true);
    wait.AppendInterval(std::max(0.0f, delay));
    // The callback holds the reference, not a raw pointer, and looks the character up again since
    // it may be gone when the wait ends.
    wait.AppendCallback([character] {
        if (Character* live = character.Get())
            if (Engine::Component* visual = live->Visual()) visual->GetGameObject()->SetActive(true);
    });
}

void SniperModeModel::SetCompanionActive(bool active) {
    // The spawn model is asked for at each call. A missing dog stays null through the cast, so the
    // call then does nothing.
    ICompanionsSpawnModel* companions = _c.companions ? _c.companions() : nullptr;
    ICompanionControl* dog = companions != nullptr ? companions->GetCompanion(FriendshipableObjectId::DogCompanion) : nullptr;
    if (auto* component = dynamic_cast<Engine::Component*>(dog)) component->GetGameObject()->SetActive(active);
}

void SniperModeModel::ZoomIn() {
    SniperPosition* position = _activeSniperPosition.Get();
    if (!_isActive || _controlsLocked || position == nullptr) return;
    // SetZoomed(true) is not called here but from OnFullyScoped, once the position runs this
    // callback.
    position->SetStateScoped(true, [this] { OnFullyScoped(); });
    Play2D(_sniperComponentAccessor != nullptr ? _sniperComponentAccessor->ActivateScopeSound() : nullptr, nullptr);
}

void SniperModeModel::OnFullyScoped() {
    if (SniperPosition* position = _activeSniperPosition.Get()) position->SetZoomed(true);
    _fullyScoped.Raise();
}

void SniperModeModel::ZoomOut() {
    SniperPosition* position = _activeSniperPosition.Get();
    // Unlike ZoomIn this does not look at _controlsLocked, so the scope can be left while the
    // controls are locked.
    if (!_isActive || position == nullptr) return;
    position->SetStateScoped(false, nullptr);
    Play2D(_sniperComponentAccessor != nullptr ? _sniperComponentAccessor->DeactivateScopeSound() : nullptr, nullptr);
}

void SniperModeModel::SetScopeCameraActive(bool active) {
    SniperPosition* position = _activeSniperPosition.Get();
    if (SniperCamera* camera = position != nullptr ? position->GetSniperCamera() : nullptr) camera->SetIsCameraActive(active);
}

const Engine::ScriptableObject* SniperModeModel::SniperSettingsAsset() const { return _c.settings; }

void SniperModeModel::SetTaskViewForcedHidden(bool hidden) {
    // Listeners hear only of real changes: setting true twice in a row raises the event once at
    // most.
    if (_isTaskViewForcedHidden == hidden) return;
    _isTaskViewForcedHidden = hidden;
    _taskViewForcedHiddenChanged.Raise(hidden);
}

void SniperModeModel::MakeSniperShot(std::function<void()> shootCompleted) {
    if (_controlsLocked) {
        // A refused shot still completes at once, so a caller waiting for the callback is not left
        // hanging.
        if (shootCompleted) shootCompleted();
        return;
    }
    SniperPosition* position = _activeSniperPosition.Get();
    SniperCamera* camera = position != nullptr ? position->GetSniperCamera() : nullptr;
    Engine::VirtualCamera* scope = camera != nullptr ? camera->Camera() : nullptr;
    if (scope != nullptr) {
        const Engine::Transform& pose = *scope->GetTransform();
        Engine::Ray ray;
        ray.origin = pose.GetPosition();
        ray.direction = Normalised(pose.Forward());
        // Stands in for missing settings, so the ray still has a distance and a layer to use.
        const SniperModeSettings defaults;
        const SniperModeSettings& settings = _c.settings != nullptr ? *_c.settings : defaults;
        Engine::RaycastHit hit;
        std::optional<Enemies::CombatDamage> dealt;
        if (Engine::Physics::Raycast(ray, hit, settings.ShootMaxDistance, settings.InteractableLayer))
            dealt = ResolveShotHit(hit);
        // A hit on a live target has already raised the event in ResolveShotHit. A miss, a dead
        // target, an unlocker or a plain surface ends up here, so each ray gives one event.
        if (!dealt) _shotResolved.Raise(nullptr, 0.0f, false);
    }
    if (_c.haptic != nullptr) _c.haptic->Play(Vibration::Type::Light);
    // The camera takes the callback over; without a camera it runs at once, so the caller still
    // gets it.
    if (camera != nullptr) camera->PlayShootAnimation(std::move(shootCompleted));
    else if (shootCompleted) shootCompleted();
    Play2D(_sniperComponentAccessor != nullptr ? _sniperComponentAccessor->ShootSound() : nullptr, position);
    if (_sniperComponentAccessor != nullptr && position != nullptr)
        _sniperComponentAccessor->PlayShotVfx(position->ShotVfxContainer());
}

// Returns the damage dealt, or nothing when no live target was hit. The lookups run in order:
// damageable part, unlocker, then surface effect, and the first that applies ends the search. A
// part without an owner is treated as no part.
std::optional<Enemies::CombatDamage> SniperModeModel::ResolveShotHit(const Engine::RaycastHit& hit) {
    Engine::Collider* collider = hit.GetCollider();
    Engine::GameObject* object = collider != nullptr ? collider->GetGameObject() : nullptr;
    if (object == nullptr) return std::nullopt;
    auto* part = object->GetComponent<Enemies::IDamageablePart>();
    Enemies::ICombatTarget* owner = part != nullptr ? part->Owner() : nullptr;
    if (owner != nullptr) {
        // A dead target takes no damage and shows no surface effect; the caller then reports the
        // shot as a miss.
        if (!owner->IsAlive()) return std::nullopt;
        const Enemies::CombatDamage damage = CalculateDamage(part);
        // Told before the target reacts, so the hit comes before what it causes.
        _shotResolved.Raise(part, damage.Value, damage.IsCrit);
        owner->ApplyDamage(damage, true, false, true);
        owner->ReactToSniperHit();
        if (_c.modelsHolder != nullptr) part->ResolveAdditionalEvents(*_c.modelsHolder, hit.point);
        if (_c.combat != nullptr) _c.combat->PresentHit(*owner, damage.Value, damage.IsCrit);
        return damage;
    }
    if (auto* unlocker = object->GetComponent<UpgradableUnlocker>()) {
        unlocker->ForceUnlock();
        return std::nullopt;
    }
    if (_sniperComponentAccessor != nullptr) _sniperComponentAccessor->PlayShotHitVfx(hit);
    return std::nullopt;
}

// The part adjusts the rifle's damage first and the result is rounded after. In the default
// rounding mode nearbyint takes ties to the even number, so 12.5 becomes 12 and 13.5 becomes 14.
Enemies::CombatDamage SniperModeModel::CalculateDamage(Enemies::IDamageablePart* part) const {
    float base = _sniperComponentAccessor != nullptr ? _sniperComponentAccessor->Damage() : 0.0f;
    if (part != nullptr) base = part->GetDamageForPart(base);
    const float value = std::nearbyint(base);
    // The crit depends on the type of the part alone, not on chance; a null part fails the cast
    // and gives none.
    const bool isCrit = dynamic_cast<Enemies::EnemyHeadDamagable*>(part) != nullptr;
    Character* character = _character.Get();
    return Enemies::CombatDamage(value, isCrit,
                                 _sniperComponentAccessor != nullptr ? _sniperComponentAccessor->KnockbackForce() : 0.0f,
                                 part, character != nullptr ? character->GetTransform() : nullptr,
                                 _sniperComponentAccessor != nullptr ? _sniperComponentAccessor->DeathBlowForce() : 0.0f);
}

}  // namespace Tundralis::Gameplay

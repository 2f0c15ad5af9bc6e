/*
 * Implements a target that reacts to hits without losing health, together with the hit zones that
 * point back to it. Awake prepares the canvas and its UI owner before the dummy joins the
 * registry, and OnDestroy leaves the registry under the same flag. A zone forwards a hit through
 * its reference to the dummy, which hears of it only if it also implements the daily-challenge
 * interface.
 */
#include "combat/population/CombatDummy.h"

#include "combat/IDailyChallengeDummy.h"
#include "combat/population/CombatDummyDamagablePart.h"
#include "hud/worldspace/WorldSpaceCanvas.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/ui/RectTransform.h"
#include "player/IShaderFlash.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay::Enemies {

CombatDummy::CombatDummy() = default;
CombatDummy::~CombatDummy() = default;

void CombatDummy::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_mainDamageablePart", _mainDamageablePart);
    fields.Reference("_canvasView", _canvasView);
    _damageReceivedEffect = static_cast<VisualEffectType>(fields.Int("_damageReceivedEffect", 0));
    fields.Reference("_collider", _collider);
    fields.Reference("_shaderFlash", _shaderFlash);
    fields.Reference("_hitAnimation", _hitAnimation);
    _uiOffset = fields.Vec2("_uiOffset", _uiOffset);
    _selfInit = fields.Bool("_selfInit", true);
}

// Sets from code four of the references that ReadFields loads; the canvas, its offset and the
// self-init flag are left as they were.
void CombatDummy::SetParts(CombatDummyDamagablePart* mainPart, Engine::Component* shaderFlash,
                           Engine::Animation* hitAnimation, Engine::CapsuleCollider* collider) {
    _mainDamageablePart = mainPart;
    _shaderFlash = shaderFlash;
    _hitAnimation = hitAnimation;
    _collider = collider;
}

void CombatDummy::Awake() {
    // The canvas is optional: without one no UI owner is built and WorldSpaceUIOwner() returns
    // null. The offset is added to the authored position, so (0, 10) with an offset of (0, 5) ends
    // at (0, 15).
    if (UI::WorldSpaceCanvas* canvas = _canvasView.Get()) {
        if (auto* rect = canvas->GetGameObject()->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() + _uiOffset);
        _worldSpaceUIOwner = std::make_unique<UI::WorldSpaceUIOwner>(*canvas->GetGameObject());
    }
    // Comes last so that an overriding Init already finds the UI owner in place.
    if (_selfInit) Init();
}

void CombatDummy::OnDestroy() {
    // Mirrors Awake, so the flag has to keep its value in between. With the flag off, whoever
    // calls Init also has to call DeInit.
    if (_selfInit) DeInit();
}

void CombatDummy::Init() { SceneObjectsRegistry::IncludeIdLessObject<ICombatTarget>(this); }

void CombatDummy::DeInit() { SceneObjectsRegistry::ExcludeIdLessObject<ICombatTarget>(this); }

IDamageablePart* CombatDummy::MainDamageablePart() const { return _mainDamageablePart.Get(); }

UI::IWorldSpaceUIOwner* CombatDummy::WorldSpaceUIOwner() const { return _worldSpaceUIOwner.get(); }

void CombatDummy::ApplyDamage(const CombatDamage&, bool, bool, bool) {
    Engine::Animation* animation = _hitAnimation.Get();
    // The check for clips guards front() below, which is undefined on an empty list.
    if (animation == nullptr || _lockDefaultAnimation || animation->Clips().empty()) return;
    // Stopping first lets a hit that lands during the clip start it over.
    animation->Stop();
    animation->Play(animation->Clips().front()->GetName());
}

void CombatDummy::Flash() {
    // The reference is held as a plain component, so the interface is found by a cast; a missing
    // component or one of another kind gives no flash.
    if (auto* flash = dynamic_cast<IShaderFlash*>(_shaderFlash.Get())) flash->Flash(DamageReceivedFlashColor);
}

void CombatDummyDamagablePart::ReadFields(Engine::FieldReader& fields) { fields.Reference("_dummyRef", _dummyRef); }

ICombatTarget* CombatDummyDamagablePart::Owner() const { return _dummyRef.Get(); }

void CombatDummyDamagablePart::SetDummy(CombatDummy* dummy) { _dummyRef = dummy; }

void CombatDummyDamagablePart::ReportHit(bool isHeadshot, const glm::vec3& hitPosition) const {
    // The cast yields null for an unset dummy as well as for an ordinary one, so neither needs its
    // own check.
    if (auto* challenge = dynamic_cast<IDailyChallengeDummy*>(_dummyRef.Get()))
        challenge->DamagablePartHit(isHeadshot, hitPosition);
}

}  // namespace Tundralis::Gameplay::Enemies

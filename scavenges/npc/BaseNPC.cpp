/*
 * Ties an NPC's scene references to the GUID registry and to camera focus. The fields come from
 * ReadFields or Setup, Awake registers the NPC under its id, and Init then hands the models to its
 * interaction points. Reaching focus raises the shared interrupt flag in the animator and losing
 * focus lowers it.
 */
#include "scavenges/npc/BaseNPC.h"

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "scavenges/npc/NpcInteraction.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

void BaseNPC::ReadFields(Engine::FieldReader& fields) {
    FocusableTarget::ReadFields(fields);
    fields.Reference("_view", _view);
    fields.Reference("_animator", _animator);
    fields.Reference("_uiOwner", _uiOwner);
    fields.References("_interactions", _interactions);
}

void BaseNPC::Setup(std::string id, Engine::Animator* animator, std::vector<NpcInteraction*> interactions) {
    FocusableTarget::Setup(SerializableGuid(std::move(id)), nullptr);
    _animator = animator;
    // Clearing first makes a second call replace the points instead of adding to them.
    _interactions.clear();
    for (NpcInteraction* interaction : interactions) _interactions.emplace_back(interaction);
}

void BaseNPC::SetUIOwner(Brask::UICore::UIOwner* owner) { _uiOwner = owner; }

void BaseNPC::Awake() {
    FocusableTarget::Awake();
    // Registration uses the id as it is now, so the id must be set before waking and stay the same
    // until OnDestroy removes it.
    SceneObjectsRegistry::IncludeGuidOwner<BaseNPC>(Id(), this);
    _registered = true;
}

void BaseNPC::OnDestroy() {
    FocusableTarget::OnDestroy();
    // An NPC that never woke must not remove a registry entry it did not add.
    if (!_registered) return;
    SceneObjectsRegistry::ExcludeGuidOwner<BaseNPC>(Id());
    _registered = false;
}

void BaseNPC::Init(IModelsHolder& modelsHolder) {
    for (const auto& interaction : _interactions)
        if (NpcInteraction* point = interaction.Get()) point->Init(*this, modelsHolder);
}

void BaseNPC::OnFocusTargetReached() {
    FocusableTarget::OnFocusTargetReached();
    SetAnimatorBool(InteruptParameter, true);
}

void BaseNPC::OnUnFocus() {
    FocusableTarget::OnUnFocus();
    SetAnimatorBool(InteruptParameter, false);
}

void BaseNPC::SetAnimatorBool(const char* parameter, bool value) const {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(parameter, value);
}

void BaseNPC::SetAnimatorTrigger(const char* parameter) const {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(parameter);
}

}  // namespace Tundralis::Gameplay

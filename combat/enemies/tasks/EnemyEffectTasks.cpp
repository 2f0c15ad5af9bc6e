/*
 * Small behaviour tree tasks that finish within one tick. Bind ties the authored field names to
 * parameters, and the tick reads their values from the blackboard, so a changed variable counts
 * from the next tick. The two tasks that need a health fail without one; the other actions succeed
 * even when they found nothing to act on, so a missing object does not break off a sequence. Only
 * the knockback leaves something running after its tick, a tween it keeps as a member.
 */
#include "combat/enemies/tasks/EnemyEffectTasks.h"

#include <glm/geometric.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "player/character/Health.h"
#include "spine/connection/GameplayTime.h"

namespace Tundralis {

using Engine::BtStatus;
using Gameplay::Health;

namespace {

// Both look-at tasks turn the same way once they decide to.
void TurnTowards(const Engine::BtParam<Engine::Ref<Engine::Transform>>& targetParam,
                 const Engine::BtParam<Engine::Ref<Engine::Transform>>& rootParam,
                 const Engine::BtBlackboard& board) {
    const Engine::Transform* target = targetParam.Get(board).Get();
    Engine::Transform* root = rootParam.Get(board).Get();
    // With either end missing, the root keeps its rotation.
    if (target != nullptr && root != nullptr) root->LookAt(*target);
}

}  // namespace

void ActivateObjects::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_worldObjects", _worldObjects);
    fields.Param("_active", _active);
}
BtStatus ActivateObjects::OnTick(Engine::BtContext& context) {
    const bool active = _active.Get(*context.blackboard);
    for (const Engine::Ref<Engine::Object>& item : _worldObjects.Get(*context.blackboard)) {
        Engine::Object* object = item.Get();
        auto* gameObject = dynamic_cast<Engine::GameObject*>(object);
        // The list may hold game objects or components; a component stands for the object it sits
        // on, and null entries or other kinds are passed over.
        if (gameObject == nullptr)
            if (auto* component = dynamic_cast<Engine::Component*>(object)) gameObject = component->GetGameObject();
        if (gameObject != nullptr) gameObject->SetActive(active);
    }
    return BtStatus::Success;
}

void ApplyDamage::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_health", _health);
    fields.Param("_damage", _damage);
}
BtStatus ApplyDamage::OnTick(Engine::BtContext& context) {
    Health* health = Get(context, _health, "_health");
    if (health == nullptr) return BtStatus::Failure;
    health->ApplyDamage(_damage.Get(*context.blackboard), true);
    return BtStatus::Success;
}

void Die::Bind(Engine::BtFieldReader& fields) { fields.Param("_health", _health); }
BtStatus Die::OnTick(Engine::BtContext& context) {
    Health* health = Get(context, _health, "_health");
    if (health == nullptr) return BtStatus::Failure;
    // Deals exactly what is left, so 35 remaining means 35 damage. The test keeps a health at zero
    // from being hit again.
    if (health->Current() > 0.0f) health->ApplyDamage(health->Current(), true);
    return BtStatus::Success;
}

void LookAt::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_target", _target);
    fields.Param("_rotationRoot", _rotationRoot);
}
BtStatus LookAt::OnTick(Engine::BtContext& context) {
    TurnTowards(_target, _rotationRoot, *context.blackboard);
    return BtStatus::Success;
}

void ConditionalLookAt::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_blocked", _blocked);
    fields.Param("_allowed", _allowed);
    fields.Param("_target", _target);
    fields.Param("_rotationRoot", _rotationRoot);
}
BtStatus ConditionalLookAt::OnTick(Engine::BtContext& context) {
    const Engine::BtBlackboard& board = *context.blackboard;
    // Blocked wins over allowed. Being held back still counts as success, so the tree goes on as
    // if the turn had been made.
    if (!_allowed.Get(board) || _blocked.Get(board)) return BtStatus::Success;
    TurnTowards(_target, _rotationRoot, board);
    return BtStatus::Success;
}

void ScaleKnockback::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_scaleFactor", _scaleFactor);
    fields.Param("_duration", _duration);
}
BtStatus ScaleKnockback::OnTick(Engine::BtContext& context) {
    Engine::Transform* owner = OwnerTransform(context);
    if (owner == nullptr) return BtStatus::Success;
    // Stopped before the jump, or the old tween would go on writing its own scale over the new
    // one.
    _scaleBack.Kill();
    owner->SetLocalScale(glm::vec3(_scaleFactor.Get(*context.blackboard)));
    // A factor of 1.2 sets all three axes to 1.2 and then returns them to 1, whatever the scale
    // was before. The task reports success at once while the tween runs on.
    _scaleBack = Engine::TransformTweens::Scale(*owner, 1.0f, _duration.Get(*context.blackboard));
    return BtStatus::Success;
}

void GetGameplaySessionTime::Bind(Engine::BtFieldReader& fields) { fields.Param("_storeResult", _storeResult); }
BtStatus GetGameplaySessionTime::OnTick(Engine::BtContext& context) {
    // Stores a snapshot; the variable keeps this value until the task runs again.
    _storeResult.Set(*context.blackboard, GameplayTime::Now());
    return BtStatus::Success;
}

void CheckValue::Bind(Engine::BtFieldReader& fields) {
    fields.AnyVariable("_object", _object);
    fields.Param("_checkForNull", _checkForNull);
}
bool CheckValue::Check(Engine::BtContext& context) {
    bool set = false;
    // A negative index means no variable was bound, which counts as not set.
    if (_object >= 0) {
        const Engine::BtValue& value = context.blackboard->At(static_cast<std::size_t>(_object)).value;
        // Only the two reference kinds can be empty, so they are asked for their object; a value
        // of any other kind counts as set, even a zero or false.
        if (const auto* object = std::get_if<Engine::Ref<Engine::Object>>(&value))
            set = object->Get() != nullptr;
        else if (const auto* transform = std::get_if<Engine::Ref<Engine::Transform>>(&value))
            set = transform->Get() != nullptr;
        else
            set = true;
    }
    // The inequality flips the answer when checking for null: a set value passes with the flag off
    // and fails with it on, and an empty one does the reverse.
    return set != _checkForNull.Get(*context.blackboard);
}

}  // namespace Tundralis

/*
 * Ties several destructibles together for tasks, arrows and hit animations. The group collects its
 * children in Awake, listens to their deaths from Start on, and turns them into a per-child event
 * and a completion event. When its task is activated it borrows an arrow from the effect pool for
 * each living child; the arrow follows its own target's death and calls back into the group, which
 * returns it to the pool. The group animation puts itself in place of the children's own
 * animations, so a hit on one child is played on all living ones.
 */
#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "framework/pools/EffectObjectPool.h"
#include "platform/camera/Camera.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectGroup.h"
#include "player/destructibles/DestructibleObjectGroupAnimation.h"
#include "player/destructibles/DestructibleObjectPointingArrow.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/kinds/IShaderConstantBlink.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

using ArrowKind = Brask::EffectObjectPool::ItemType;

// ---- group ------------------------------------------------------------------

void DestructibleObjectGroup::ReadFields(Engine::FieldReader& fields) {
    _taskId = static_cast<TaskObjectId>(fields.Int("_taskId"));
    _showArrows = fields.Bool("_showArrows", true);
}

// The list is filled here and not in Start because both this class's Start and
// DestructibleObjectGroupAnimation::Start read it.
void DestructibleObjectGroup::Awake() {
    std::vector<DestructibleObject*> found;
    GetGameObject()->GetComponentsInChildren(found, true);
    _destructibles.assign(found.begin(), found.end());
}

void DestructibleObjectGroup::Start() {
    _destroyedSubscriptions.reserve(_destructibles.size());
    for (const auto& child : _destructibles)
        if (DestructibleObject* destructible = child.Get())
            _destroyedSubscriptions.emplace_back(destructible->Destroyed,
                                                 [this](DestructibleObject*) { OnDestructibleDestroyed(); });
    // Set before the group is registered, so whoever finds it through the registry reads a
    // computed value. A group with no children, or with dead ones only, starts out completed, and
    // no event is raised for that.
    _completed = !AnyAlive();
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::IncludeTaskObject<IDestructibleObjectGroup>(_taskId, this);
        _registered = true;
    }
}

void DestructibleObjectGroup::OnDestroy() {
    // Only a group that registered itself may remove the entry; one without a task id never added
    // any.
    if (_registered) SceneObjectsRegistry::ExcludeTaskObject<IDestructibleObjectGroup>(_taskId);
    _registered = false;
    _destroyedSubscriptions.clear();
    Brask::EffectObjectPool* pool = Brask::EffectObjectPool::Instance();
    for (const auto& ref : _arrows) {
        Engine::GameObject* arrow = ref.Get();
        if (arrow == nullptr) continue;
        // Cleared before the release because the arrow's callback captures this group. Left in
        // place, it could run after the group is gone when the old target dies.
        if (auto* pointing = arrow->GetComponent<DestructibleObjectPointingArrow>()) pointing->Clear();
        if (pool != nullptr) pool->Release(ArrowKind::Arrow, arrow);
    }
    _arrows.clear();
}

// A child whose object no longer exists counts as not alive. GetClearedDestructibleCount uses the
// exact opposite test, so living and cleared children add up to the total: of five children with
// two dead and one gone, three are cleared.
bool DestructibleObjectGroup::AnyAlive() const {
    return std::any_of(_destructibles.begin(), _destructibles.end(),
                       [](const auto& child) { return child && child->IsAlive(); });
}

int DestructibleObjectGroup::GetClearedDestructibleCount() const {
    return static_cast<int>(std::count_if(_destructibles.begin(), _destructibles.end(),
                                          [](const auto& child) { return !child || !child->IsAlive(); }));
}

void DestructibleObjectGroup::OnDestructibleDestroyed() {
    // Raised before the completion flag is refreshed: at the last death a listener already sees
    // the full cleared count, while IsCompleted() changes only afterwards. OnAllCompleted comes
    // after the flag is set.
    _onChildDestroyed.Raise();
    if (AnyAlive()) {
        _completed = false;
        return;
    }
    _completed = true;
    OnAllCompleted.Raise();
}

void DestructibleObjectGroup::TaskActivated() {
    if (!_showArrows) return;
    Brask::EffectObjectPool* pool = Brask::EffectObjectPool::Instance();
    if (pool == nullptr) {
        Brask::EffectObjectPool::LogPoolNotDefined(ArrowKind::Arrow);
        return;
    }
    for (const auto& child : _destructibles) {
        DestructibleObject* destructible = child.Get();
        if (destructible == nullptr || !destructible->IsAlive()) continue;
        Engine::GameObject* arrow = pool->Get(ArrowKind::Arrow, false);
        if (arrow == nullptr) continue;
        auto* pointing = arrow->GetComponent<DestructibleObjectPointingArrow>();
        if (pointing == nullptr) {
            // An arrow object without the pointing component can't follow a target, so it goes
            // straight back to the pool and the child stays without an arrow.
            pool->Release(ArrowKind::Arrow, arrow);
            continue;
        }
        // The callback holds the arrow through a Ref, not a raw pointer. If the arrow object is
        // destroyed first, ReleaseArrow receives null and returns.
        pointing->Init(*destructible, [this, ref = Engine::Ref<Engine::GameObject>(arrow)] { ReleaseArrow(ref.Get()); });
        _arrows.emplace_back(arrow);
    }
}

void DestructibleObjectGroup::ReleaseArrow(Engine::GameObject* arrow) {
    if (arrow == nullptr) return;
    // Also sweeps out references to arrows that no longer exist, so Arrows() doesn't collect dead
    // entries.
    _arrows.erase(std::remove_if(_arrows.begin(), _arrows.end(),
                                 [arrow](const auto& ref) { return !ref || ref.Get() == arrow; }),
                  _arrows.end());
    if (Brask::EffectObjectPool* pool = Brask::EffectObjectPool::Instance()) pool->Release(ArrowKind::Arrow, arrow);
}

void DestructibleObjectGroup::AddConstantBlink() {
    for (const auto& child : _destructibles) {
        DestructibleObject* destructible = child.Get();
        if (destructible == nullptr) continue;
        Engine::GameObject& object = *destructible->GetGameObject();
        // The search goes by interface, so a blink component of any class counts, and a child that
        // has one gets no second.
        const bool hasOne = std::any_of(object.Components().begin(), object.Components().end(), [](const auto& c) {
            return dynamic_cast<const IShaderConstantBlink*>(c.get()) != nullptr;
        });
        if (!hasOne) IShaderConstantBlink::AddTo(object);
    }
}

// ---- pointing arrow -----------------------------------------------------------

void DestructibleObjectPointingArrow::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_rotationAnchor", _rotationAnchor);
    fields.Reference("_moveAnchor", _moveAnchor);
    _lookAtCamera = fields.Bool("_lookAtCamera", true);
    _yBot = fields.Float("_yBot");
    _yTop = fields.Float("_yTop");
    _animationDuration = fields.Float("_animationDuration", 0.5f);
    _rotationSpeed = fields.Float("_rotationSpeed", 200.0f);
    // Without the field the ease keeps its default, while a name that can't be parsed is reported
    // as a field failure.
    if (fields.Has("_animationEase")) {
        const std::string name = fields.String("_animationEase");
        if (!Engine::TryParseEase(name, _animationEase)) fields.Fail("_animationEase", "unknown ease '" + name + "'");
    }
}

void DestructibleObjectPointingArrow::Init(DestructibleObject& target, std::function<void()> onRelease) {
    // A pooled arrow may still be bound to an earlier target; this drops that subscription and
    // callback before new ones are set.
    Clear();
    _target = &target;
    _targetDestroyed = Engine::Subscription(target.Destroyed, [this](DestructibleObject*) { OnTargetDestroyed(); });
    OnRelease = std::move(onRelease);
    // Over the anchor of the target's world windows.
    glm::vec3 position = target.GetTransform()->GetPosition();
    if (const Brask::UICore::UIOwner* owner = target.UIOwner())
        position = owner->GetTransform()->TransformPoint(owner->UIOffset());
    GetTransform()->SetPosition(position);
    GetGameObject()->SetActive(true);
}

void DestructibleObjectPointingArrow::Clear() {
    // Unsubscribed at once: a reused arrow must not be released by its old target's death.
    _targetDestroyed.Reset();
    _target = nullptr;
    OnRelease = nullptr;
}

void DestructibleObjectPointingArrow::OnTargetDestroyed() {
    // The callback is moved out first because Clear() empties OnRelease. It runs last, once the
    // arrow has forgotten its target, since it may hand the arrow back to the pool for reuse.
    auto release = std::move(OnRelease);
    Clear();
    if (release) release();
}

void DestructibleObjectPointingArrow::Update() {
    const float delta = Engine::Time::DeltaTime();
    if (Engine::Transform* rotation = _rotationAnchor.Get()) {
        const Engine::Camera* camera = _lookAtCamera ? Engine::Camera::Main() : nullptr;
        // With camera facing on but no main camera, neither branch runs and the anchor keeps its
        // last rotation.
        if (_lookAtCamera && camera != nullptr) {
            rotation->SetRotation(camera->GetTransform()->GetRotation());
        } else if (!_lookAtCamera) {
            // About the world up axis through the arrow.
            const glm::quat turn = glm::angleAxis(glm::radians(_rotationSpeed * delta), glm::vec3(0, 1, 0));
            // Position and rotation are both turned, so an anchor set off from the arrow's centre
            // circles it instead of spinning in place. At 200 degrees per second, a 0.02 s frame
            // turns it by 4 degrees.
            const glm::vec3 pivot = GetTransform()->GetPosition();
            rotation->SetPosition(pivot + turn * (rotation->GetPosition() - pivot));
            rotation->SetRotation(turn * rotation->GetRotation());
        }
    }
    Engine::Transform* move = _moveAnchor.Get();
    // A duration of zero or less switches the bobbing off, which also keeps the division below
    // from dividing by zero.
    if (move == nullptr || _animationDuration <= 0.0f) return;
    _animationTimer += delta;
    float t = _animationTimer / _animationDuration;
    // Folds the second half of the cycle back, so the anchor goes up and then down. With a
    // duration of 0.5, a timer of 0.25 gives t = 0.5, and 0.75 gives 1.5, folded to 0.5. Past the
    // full cycle t turns negative and the clamp holds it at 0.
    if (t > 1.0f) t = 2.0f - t;
    glm::vec3 local = move->GetLocalPosition();
    local.y = _yBot + (_yTop - _yBot) * Engine::EvaluateEase(_animationEase, std::clamp(t, 0.0f, 1.0f));
    move->SetLocalPosition(local);
    // Subtracting the cycle length instead of resetting to zero carries the overshoot into the
    // next cycle: 1.1 becomes 0.1 at a duration of 0.5.
    if (_animationTimer > 2.0f * _animationDuration) _animationTimer -= 2.0f * _animationDuration;
}

// ---- group animation ------------------------------------------------------------

void DestructibleObjectGroupAnimation::ReadFields(Engine::FieldReader& fields) {
    _animationScale = fields.Float("_animationScale", 0.4f);
}

void DestructibleObjectGroupAnimation::Start() {
    std::vector<DestructibleObjectAnimation*> animations;
    GetGameObject()->GetComponentsInChildren(animations, false);
    // Group animations, this one included, are taken out so that a group never becomes its own
    // target.
    animations.erase(std::remove_if(animations.begin(), animations.end(),
                                    [](const DestructibleObjectAnimation* animation) {
                                        return dynamic_cast<const DestructibleObjectGroupAnimation*>(animation) !=
                                               nullptr;
                                    }),
                     animations.end());
    std::vector<DestructibleObject*> destructibles;
    if (const auto* group = GetComponent<DestructibleObjectGroup>()) {
        for (const auto& child : group->GetAllDestructibles())
            if (child) destructibles.push_back(child.Get());
    } else {
        GetGameObject()->GetComponentsInChildren(destructibles, false);
    }
    for (DestructibleObject* destructible : destructibles) {
        DestructibleObjectAnimation* own = destructible->Animation();
        // The animation the child uses now is taken only if it lies under this object; otherwise
        // the one on the child itself is tried. A child with neither is skipped and keeps its own
        // animation.
        if (own == nullptr || std::find(animations.begin(), animations.end(), own) == animations.end())
            own = destructible->GetComponent<DestructibleObjectAnimation>();
        auto found = std::find(animations.begin(), animations.end(), own);
        if (own == nullptr || found == animations.end()) continue;
        _animTargets.push_back({Engine::Ref<DestructibleObjectAnimation>(own), Engine::Ref<DestructibleObject>(destructible),
                                false});
        // Every hit on the child now reaches the group.
        destructible->OverrideAnimation(this);
        // Each matched animation leaves the list, so it can't be bound to two children, and what
        // remains after the loop is decorative.
        animations.erase(found);
    }
    for (DestructibleObjectAnimation* animation : animations)
        _animTargets.push_back({Engine::Ref<DestructibleObjectAnimation>(animation), {}, true});
}

void DestructibleObjectGroupAnimation::Play(Type animationType) {
    // The first hit of a frame wins, and later ones are dropped whatever their type until
    // LateUpdate clears the flag.
    if (_played) return;
    _played = true;
    for (const auto& target : _animTargets) {
        DestructibleObjectAnimation* animation = target.Anim.Get();
        if (animation == nullptr) continue;
        const DestructibleObject* destructible = target.Destructible.Get();
        if (!target.Decorative && (destructible == nullptr || !destructible->IsAlive())) continue;
        // A scale of zero or less means unscaled playback through Play, not an animation of
        // strength zero.
        if (_animationScale > 0.0f)
            animation->PlayAdjusted(animationType, _animationScale);
        else
            animation->Play(animationType);
    }
}

void DestructibleObjectGroupAnimation::PlayAdjusted(Type animationType, float v) {
    // The new scale is kept for later Play calls too, and is stored even if this frame's animation
    // has already run.
    _animationScale = v;
    Play(animationType);
}

void DestructibleObjectGroupAnimation::OnDestructibleDestroyed() {
    for (const auto& target : _animTargets)
        if (DestructibleObjectAnimation* animation = target.Anim.Get()) animation->OnDestructibleDestroyed();
}

}  // namespace Tundralis::Gameplay

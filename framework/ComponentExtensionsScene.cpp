/*
 * Answers physics queries, walks the object hierarchy and turns, moves or scales objects over
 * time. The ray and sphere queries overwrite one shared static hit buffer, so each copies its
 * result out before the next query runs. The rotation coroutines advance once per frame and check
 * after each wait that their object still exists. The tween functions only set an animation up and
 * return at once; what follows its end happens in completion callbacks.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "framework/ArgumentError.h"
#include "framework/ComponentExtensions.h"
#include "platform/async/NextFrame.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/render/Debug.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTweens.h"

namespace Brask {

namespace {

// Degrees between two rotations; 0 when nearly equal.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negation are the same rotation, so the sign is dropped and the shorter
    // way round is measured.
    const float dot = std::abs(glm::dot(a, b));
    // The cut-off corresponds to about 0.16 degrees. Smaller angles come back as exactly 0, which
    // a caller dividing by the result must handle.
    if (dot > 0.999999f) return 0.0f;
    return glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
}

// The first of the nearest hits in the shared buffer.
Engine::RaycastHit FirstNearest(const std::array<Engine::RaycastHit, ComponentExtensions::BufferSize>& hits, int count) {
    // Needs a count of at least 1; with 0 it would return whatever an earlier query left in slot
    // 0. Distances 5, 3, 3 select slot 1, because 3 > 3 is false for the last.
    size_t held = 0;
    for (size_t i = 1; i < static_cast<size_t>(count); ++i)
        if (hits[held].distance > hits[i].distance) held = i;
    return hits[held];
}

// Dividing by a length near zero would give NaN or meaningless components, so such a vector
// becomes exactly zero.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace

bool ComponentExtensions::ClosestHit(const Engine::Ray& ray, float distance, Engine::RaycastHit& resultHit,
                                     int layerMask, Engine::QueryTriggerInteraction triggers) {
    // Cleared first, so a miss does not leave the hit of the caller's previous query behind.
    resultHit = Engine::RaycastHit{};
    const int count = Engine::Physics::RaycastNonAlloc(ray, s_closestHitResultBuffer, distance, layerMask, triggers);
    if (count == 0) return false;
    resultHit = FirstNearest(s_closestHitResultBuffer, count);
    // Only the chosen hit's collider is tested, after resultHit has been written. Callers must go
    // by the return value, not by whether resultHit looks filled.
    return resultHit.GetCollider() != nullptr;
}

bool ComponentExtensions::SortedHits(const Engine::Ray& ray, float distance,
                                     std::optional<std::vector<Engine::RaycastHit>>& result, int layerMask,
                                     Engine::QueryTriggerInteraction triggers) {
    result.reset();
    const int count = Engine::Physics::RaycastNonAlloc(ray, s_closestHitResultBuffer, distance, layerMask, triggers);
    if (count == 0) return false;
    std::vector<Engine::RaycastHit> hits;
    for (int i = 0; i < count; ++i)
        if (s_closestHitResultBuffer[static_cast<size_t>(i)].GetCollider() != nullptr)
            hits.push_back(s_closestHitResultBuffer[static_cast<size_t>(i)]);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance < b.distance; });
    // An empty optional means the ray reported nothing. If it reported hits but none of their
    // colliders still exists, the result is true with an empty vector.
    result = std::move(hits);
    return true;
}

bool ComponentExtensions::ClosestSphereCastHit(const Engine::Ray& ray, float radius, float distance,
                                               Engine::RaycastHit& resultHit, int layerMask) {
    resultHit = Engine::RaycastHit{};
    const int count = Engine::Physics::SphereCastNonAlloc(ray, radius, s_closestHitResultBuffer, distance, layerMask);
    if (count == 0) return false;
    resultHit = FirstNearest(s_closestHitResultBuffer, count);
    return resultHit.GetCollider() != nullptr;
}

bool ComponentExtensions::TryGetColliderBounds(const Engine::Collider* collider, Engine::Bounds& bounds) {
    bounds = Engine::Bounds{};
    // This exit leaves the default box in `bounds`, whereas a box that fails the size check below
    // is still handed out together with false.
    if (collider == nullptr || !collider->IsEnabled() || !collider->GetGameObject()->IsActiveInHierarchy()) return false;
    bounds = collider->GetBounds();
    return IsValidNavmeshBounds(bounds);
}

bool ComponentExtensions::IsValidNavmeshBounds(const Engine::Bounds& bounds) {
    const glm::vec3 size = bounds.GetSize();
    // Infinity would pass the minimum size comparison below, so non-finite values are refused
    // first.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(bounds.center[i]) || !std::isfinite(size[i])) return false;
    // Height has no minimum: a flat 10 x 0 x 10 floor passes, while a 10 x 3 x 0 wall is refused.
    return size.x > MinNavmeshBoundsSize && size.z > MinNavmeshBoundsSize;
}

Engine::Bounds ComponentExtensions::GetBounds(const Engine::GameObject& object) {
    std::vector<Engine::Collider*> colliders;
    object.GetComponentsInChildren(colliders, true);
    Engine::Bounds bounds;
    bool first = true;
    for (const Engine::Collider* collider : colliders) {
        if (collider->IsTrigger()) continue;
        // The first box is copied, not merged, since merging into the default box would stretch
        // the result to the world origin.
        if (first) bounds = collider->GetBounds();
        else bounds.Encapsulate(collider->GetBounds());
        first = false;
    }
    return bounds;
}

bool ComponentExtensions::IsSameDirectionAs(glm::vec3 dir, glm::vec3 otherDir, bool ignoreYAxis,
                                            float angleToleranceDeg) {
    // Flattening comes before the length test, so a vector pointing straight up becomes zero and
    // gives false instead of being normalised into NaN.
    if (ignoreYAxis) dir.y = otherDir.y = 0.0f;
    if (glm::dot(dir, dir) < 1e-8f || glm::dot(otherDir, otherDir) < 1e-8f) return false;
    // Cosine falls as the angle grows, so a dot product at or above the tolerance's cosine means
    // an angle within it. For 60 degrees the limit is 0.5. This holds for tolerances from 0 to 180
    // degrees.
    return glm::dot(glm::normalize(dir), glm::normalize(otherDir)) >=
           std::cos(angleToleranceDeg * static_cast<float>(M_PI) / 180.0f);
}

glm::vec3 ComponentExtensions::DirectionOf(Axis axis, const Engine::Transform& t, bool positive) {
    glm::vec3 direction(0.0f);
    switch (axis) {
        case Axis::X: direction = t.Right(); break;
        case Axis::Y: direction = t.Up(); break;
        case Axis::Z: direction = t.Forward(); break;
        // None, or a combined value such as 3 (X and Y together), matches no case and gives the
        // zero vector, whatever `positive` says.
        default: return direction;
    }
    return positive ? direction : -direction;
}

glm::vec3 ComponentExtensions::WorldDirectionOf(Axis axis, const Engine::Transform& t, bool positive) {
    return DirectionOf(axis, t, positive);
}

void ComponentExtensions::DrawCircleXZ(const Engine::Transform& t, float radius, const Engine::Color& color,
                                       int segments, float duration, bool depthTest) {
    // Two segments would draw the same diameter twice and zero would draw nothing, so three is the
    // floor.
    if (segments < 3) segments = 3;
    const glm::vec3 right = NormalizedOrZero(t.Right());
    const glm::vec3 forward = NormalizedOrZero(t.Forward());
    const glm::vec3 center = t.GetPosition();
    glm::vec3 previous = center + right * radius;
    for (int i = 1; i <= segments; ++i) {
        // With 36 segments each step is 10 degrees. The last step, i == segments, reaches the full
        // turn and closes the circle at its starting point.
        const float angle = 2.0f * static_cast<float>(M_PI) / static_cast<float>(segments) * static_cast<float>(i);
        const glm::vec3 next = center + right * radius * std::cos(angle) + forward * radius * std::sin(angle);
        Engine::Debug::DrawLine(previous, next, color, duration, depthTest);
        previous = next;
    }
}

std::string ComponentExtensions::GetHierarchyPath(const Engine::Component& component) {
    const Engine::GameObject* object = component.GetGameObject();
    std::string path = object->GetName();
    // The walk goes upwards, so each ancestor is put in front: "Hand", then "Arm/Hand", then
    // "Body/Arm/Hand".
    for (const Engine::GameObject* parent = object->GetParent(); parent != nullptr; parent = parent->GetParent())
        path = parent->GetName() + "/" + path;
    return path;
}

Engine::Transform* ComponentExtensions::FindRecursive(const Engine::Transform& parent, std::string_view childName) {
    for (int i = 0; i < parent.GetChildCount(); ++i) {
        Engine::Transform* child = parent.GetChild(i);
        if (child->GetGameObject()->GetName() == childName) return child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a second child of the same name.
        if (Engine::Transform* found = FindRecursive(*child, childName)) return found;
    }
    return nullptr;
}

Engine::Task<void> ComponentExtensions::RotateTransformTowardsDirectionAsync(Engine::GameObject* object, glm::vec3 dir,
                                                                             float rotationSpeed, bool ignoreYAxis,
                                                                             float angleThreshold,
                                                                             Engine::CancellationToken token) {
    if (object == nullptr) co_return;
    // The object can be destroyed while the coroutine is suspended, so the loop goes through this
    // reference and not the raw pointer.
    const Engine::Ref<Engine::GameObject> alive(object);
    dir = NormalizedOrZero(dir);
    if (ignoreYAxis) dir.y = 0.0f;
    // A zero direction has no rotation to look along, and a speed of zero would never bring the
    // object closer to the target. The test follows the flattening because that can reduce a
    // vertical direction to zero.
    if (glm::dot(dir, dir) < 1e-8f || rotationSpeed <= 0.0f) co_return;
    // Angles are never below 0, so a negative threshold could not be met and the loop would not
    // end by itself.
    angleThreshold = std::max(angleThreshold, 0.0001f);
    const glm::quat target = Engine::Math::LookRotation(dir, glm::vec3(0.0f, 1.0f, 0.0f));
    while (!token.IsCancellationRequested() && alive) {
        Engine::Transform& transform = alive->GetTransform();
        const glm::quat current = transform.GetRotation();
        const float angle = AngleBetween(current, target);
        const float step = rotationSpeed * Engine::Time::DeltaTime();
        // The slerp factor is this frame's share of the remaining angle, which keeps the speed
        // constant. At 90 degrees a second a 0.02 s frame turns 1.8 degrees, or 0.04 of a
        // remaining 45. The cap at 1 prevents overshoot, and the zero angle is taken apart to
        // avoid dividing by it.
        const glm::quat next = angle == 0.0f ? target : glm::slerp(current, target, std::min(1.0f, step / angle));
        transform.SetRotation(next);
        if (AngleBetween(next, target) <= angleThreshold) co_return;
        co_await Engine::NextFrame(token);
    }
}

Engine::Task<void> ComponentExtensions::RotateToAsync(Engine::GameObject* object, glm::quat targetRotation,
                                                      float duration, Engine::CancellationToken token, bool useSlerp) {
    if (object == nullptr) co_return;
    const Engine::Ref<Engine::GameObject> alive(object);
    // Every frame interpolates from this fixed start, not from the current rotation, so progress
    // stays proportional to elapsed time.
    const glm::quat start = object->GetTransform().GetRotation();
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop, so there is no division by zero and the target is
    // set at once.
    while (elapsed < duration) {
        if (token.IsCancellationRequested() || !alive) co_return;
        elapsed += Engine::Time::DeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Lerp blends the components in a straight line, which shortens the quaternion, so it must
        // be normalised to remain a rotation.
        alive->GetTransform().SetRotation(useSlerp ? glm::slerp(start, targetRotation, t)
                                                   : glm::normalize(glm::lerp(start, targetRotation, t)));
        co_await Engine::NextFrame(token);
    }
    // The object may have gone during the last wait, after the loop's own check.
    if (alive) alive->GetTransform().SetRotation(targetRotation);
}

Engine::Sequence ComponentExtensions::TweenToTransform(Engine::Transform* from, const Engine::Transform* to,
                                                       float duration, std::function<void()> onComplete,
                                                       Engine::Ease ease, bool useLocalSpace,
                                                       bool useShortestRotationPath) {
    if (from == nullptr) throw ArgumentNullError("from");
    if (to == nullptr) throw ArgumentNullError("to");
    const glm::vec3 position = useLocalSpace ? to->GetLocalPosition() : to->GetPosition();
    const glm::quat rotation = useLocalSpace ? to->GetLocalRotation() : to->GetRotation();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    namespace T = Engine::TransformTweens;
    sequence.Join(useLocalSpace ? T::LocalMove(*from, position, duration) : T::Move(*from, position, duration));
    if (useShortestRotationPath)
        sequence.Join(useLocalSpace ? T::LocalRotate(*from, rotation, duration) : T::Rotate(*from, rotation, duration));
    else {
        const glm::vec3 euler = Engine::Math::ToEuler(rotation);
        sequence.Join(useLocalSpace ? T::LocalRotateEuler(*from, euler, duration) : T::RotateEuler(*from, euler, duration));
    }
    sequence.SetEase(ease);
    // Hooked up only when a callback was given, because invoking an empty std::function throws.
    if (onComplete) sequence.OnComplete([callback = std::move(onComplete)] { callback(); });
    return sequence;
}

void ComponentExtensions::AnimateObjectAppear(bool isAppear, Engine::GameObject* objectToAnimate, float duration,
                                              std::function<void()> actionOnAppear) {
    if (objectToAnimate == nullptr) return;
    // Hiding is immediate: the duration is not used and actionOnAppear does not run.
    if (!isAppear) {
        objectToAnimate->SetActive(false);
        return;
    }
    Engine::Transform& transform = objectToAnimate->GetTransform();
    // A disappear tween still running would keep shrinking the object and finally deactivate it,
    // so tweens on this transform are stopped first.
    Engine::Tweens::Kill(&transform, false);
    objectToAnimate->SetActive(true);
    transform.SetLocalScale(glm::vec3(0.0f));
    // Grows to a scale of exactly 1 on each axis, whatever scale the object had before.
    auto tween = Engine::TransformTweens::Scale(transform, glm::vec3(1.0f), duration);
    tween.SetEase(Engine::Ease::OutBack);
    if (actionOnAppear) tween.OnComplete([callback = std::move(actionOnAppear)] { callback(); });
}

void ComponentExtensions::AnimateObjectDisappear(Engine::GameObject* objectToAnimate, float duration,
                                                 std::function<void()> actionOnDisappear) {
    if (objectToAnimate == nullptr) return;
    Engine::Transform& transform = objectToAnimate->GetTransform();
    Engine::Tweens::Kill(&transform, false);
    // The scale stays at zero afterwards, so activating the object again is not enough to show it;
    // AnimateObjectAppear also restores the scale.
    auto tween = Engine::TransformTweens::Scale(transform, glm::vec3(0.0f), duration);
    tween.SetEase(Engine::Ease::InBack);
    // Captured in place of the raw pointer, because the object may be destroyed before the tween
    // completes. The callback runs even then, so it must not assume that the object exists.
    Engine::Ref<Engine::GameObject> alive(objectToAnimate);
    tween.OnComplete([alive, callback = std::move(actionOnDisappear)] {
        if (alive) alive->SetActive(false);
        if (callback) callback();
    });
}

}  // namespace Brask

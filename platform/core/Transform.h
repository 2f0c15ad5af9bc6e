#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

// Told when a transform's world pose may have changed (its own pose, its
// parent or an ancestor's pose), at most once between two reads of any of its
// world values. A watcher that reads one after each notice sees every change.
class TransformWatcher {
public:
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* _nextWatcher = nullptr;
};

// Position, rotation and scale of a game object relative to its parent, and
// the ordered list of its children. Part of its game object; never alone.
// World matrices, rotation and scale are kept until the transform or one of
// its ancestors changes.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}

    const std::string& GetName() const override;
    GameObject* GetGameObject() const { return _gameObject; }

    // Hierarchy
    Transform* GetParent() const;
    // Moves under `parent` (null: the root of this object's scene). With
    // worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetChildCount() const;
    // Room for `count` children, so parenting that many later allocates nothing.
    void ReserveChildren(size_t count);
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Child by "a/b/c" path below this transform, or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    Transform* GetRoot();

    // Local pose
    const glm::vec3& GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);

    // World pose
    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& position);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetLossyScale() const;
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    const glm::mat4& LocalToWorldMatrix() const;
    const glm::mat4& WorldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;  // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;  // rotation and scale
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Translate(const glm::vec3& delta, bool relativeToSelf = true);
    void Rotate(const glm::vec3& eulerDegrees, bool relativeToSelf = true);

    // Moves on each change of the world pose that follows a read of a world
    // value (as a watcher's notice does): a value computed from the world
    // pose holds while the count stays.
    std::uint32_t ChangeCount() const { return _changeCount; }

    // Watchers are told of changes until removed; one transform keeps any number.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    enum : std::uint8_t { MatrixValid = 1, InverseValid = 2, RotationValid = 4, ScaleValid = 8, PositionValid = 16 };

    // Drops the cached world values of this transform and its descendants.
    void Changed();
    // The valid bits, all cleared if the object was moved under another parent
    // without Changed (objects attached while they are built).
    std::uint8_t Valid() const;

    GameObject* _gameObject;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    mutable std::uint8_t _valid = 0;
    mutable const GameObject* _cachedParent = nullptr;
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _worldScale{1.0f};
    mutable glm::vec3 _worldPosition{0.0f};
    TransformWatcher* _watchers = nullptr;
    std::uint32_t _changeCount = 0;
};

}  // namespace Engine

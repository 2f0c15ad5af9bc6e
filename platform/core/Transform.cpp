/*
 * Moves game objects about the scene tree and converts between the stored local pose and the world
 * pose, which is computed on demand. World getters ask Valid() whether their bit in _valid is set;
 * if not, they compute the value from the parent's and cache it. World setters turn their input
 * into a local value and go through the local setters, where Changed() drops the caches down the
 * subtree and tells the watchers. The tree is held as unique_ptrs in the parent's _children or the
 * scene's _roots, so moving an object also moves its ownership.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Reparenting.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Engine {

namespace {
std::uint64_t reparents = 0;
}  // namespace

std::uint64_t ReparentCount() { return reparents; }

const std::string& Transform::GetName() const { return _gameObject->GetName(); }

Transform* Transform::GetParent() const {
    GameObject* parent = _gameObject->GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == GetParent()) return;
    // IsChildOf is true for the object itself too, so this also refuses making an object its own
    // parent. A cycle would leave the walks up the parent chain without an end.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("Cannot set the parent of '" + GetName() + "' to one of its own children", _gameObject);
        return;
    }
    // Read before the move, while the old parent still defines them. The reads also set valid
    // bits, so Changed() below gets past its early return and the watchers are told, even when
    // worldPositionStays is false.
    const glm::vec3 worldPosition = GetPosition();
    const glm::quat worldRotation = GetRotation();
    const glm::vec3 worldScale = GetLossyScale();
    Changed();

    GameObject& self = *_gameObject;
    GameObject* oldParent = self._parent;
    auto& oldOwner = oldParent ? oldParent->_children : self._scene->_roots;
    auto it = std::find_if(oldOwner.begin(), oldOwner.end(), [&](const auto& p) { return p.get() == &self; });
    if (it == oldOwner.end()) return;
    // Ownership has to leave the slot before the erase, or erasing would destroy the object being
    // moved.
    std::unique_ptr<GameObject> owned = std::move(*it);
    oldOwner.erase(it);
    GameObject::HierarchyChanged();
    ++reparents;

    if (parent != nullptr) {
        GameObject* newParent = parent->GetGameObject();
        self._parent = newParent;
        self.SetSceneRecursive(newParent->_scene);
        newParent->_children.push_back(std::move(owned));
    } else {
        self._parent = nullptr;
        Scene* scene = self._scene;
        scene->_roots.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent ? parent->GetLossyScale() : glm::vec3(1.0f);
        // An axis on which the parent's scale is zero keeps the world value as its local one.
        // World scale 6 under parent scale 2 gives local 3; under parent scale 0 it stays 6.
        auto safeDivide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    self.RefreshActiveInHierarchy(self.ParentActive());
}

void Transform::ReserveChildren(size_t count) { _gameObject->_children.reserve(count); }

int Transform::GetChildCount() const { return static_cast<int>(_gameObject->Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = _gameObject->Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<size_t>(index)]->GetTransform();
}

namespace {
// The list that owns the object: its parent's children, or the scene's roots when it has no
// parent. Its order is the sibling order, so callers reorder it in place.
std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject& object) {
    return object.GetParent() ? const_cast<std::vector<std::unique_ptr<GameObject>>&>(object.GetParent()->Children())
                              : const_cast<std::vector<std::unique_ptr<GameObject>>&>(object.GetScene()->RootObjects());
}
}  // namespace

// Linear search in the owning list; -1 if the object is not in it.
int Transform::GetSiblingIndex() const {
    auto& siblings = Siblings(*_gameObject);
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == _gameObject) return static_cast<int>(i);
    return -1;
}

// `index` is the place the object has afterwards. In A B C D, moving A to 2 first leaves B C D,
// then inserts at 2 and gives B C A D. An index of 9 is clamped to 3.
void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings(*_gameObject);
    const int current = GetSiblingIndex();
    // Past this check the list has at least one entry, which keeps the clamp's upper bound from
    // falling below 0.
    if (current < 0) return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    std::unique_ptr<GameObject> owned = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(owned));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings(*_gameObject).size()) - 1); }

// An empty path answers this transform itself. Each step takes the first child of that name and
// does not go back: if two children are called "a" and only the second has a "b", "a/b" finds
// nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : node->_gameObject->Children()) {
            if (child->GetName() == name && !child->IsMarkedForDestroy()) {
                next = &child->GetTransform();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
        // Without the npos case, slash + 1 would wrap to 0 and the same path would be searched
        // again at the next level.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->GetParent())
        if (node == ancestor) return true;
    return false;
}

Transform* Transform::GetRoot() {
    Transform* node = this;
    while (Transform* parent = node->GetParent()) node = parent;
    return node;
}

namespace {
// Bitwise, so that a changed sign of zero still counts as a change.
template <typename T>
bool Same(const T& a, const T& b) {
    // A NaN with the same bits counts as unchanged here, whereas == would report a change on each
    // set.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& position) {
    if (Same(position, _localPosition)) return;
    _localPosition = position;
    Changed();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Normalized before the comparison, so a rotation that differs from the stored one only in
    // length, such as (2, 0, 0, 0) against identity, causes no notice.
    const glm::quat normalized = glm::normalize(rotation);
    if (Same(normalized, _localRotation)) return;
    _localRotation = normalized;
    Changed();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (Same(scale, _localScale)) return;
    _localScale = scale;
    Changed();
}

void Transform::Changed() {
    // A transform with nothing valid has no valid descendant either (each
    // one's values were computed from its parent's), and its watchers were
    // told when it was last invalidated.
    if (_valid == 0) return;
    // Cleared before the watchers run, so a watcher that reads a world value gets a newly computed
    // one and arms the next notice.
    _valid = 0;
    ++_changeCount;
    for (TransformWatcher* watcher = _watchers; watcher != nullptr;) {
        // Fetched first because RemoveWatcher clears _nextWatcher, and a watcher may remove itself
        // during its own notice.
        TransformWatcher* next = watcher->_nextWatcher;
        watcher->OnTransformChanged(*this);
        watcher = next;
    }
    for (const auto& child : _gameObject->Children()) child->GetTransform().Changed();
}

// Getters call this before testing a bit, so cached values are tied to the parent they were
// computed under. It compares the direct parent only; changes further up arrive through Changed().
std::uint8_t Transform::Valid() const {
    const GameObject* parent = _gameObject->GetParent();
    if (parent != _cachedParent) {
        _cachedParent = parent;
        _valid = 0;
    }
    return _valid;
}

// Adds at the front, so the latest watcher is told first. A watcher has a single link and must not
// be in a list already, or that list would be broken.
void Transform::AddWatcher(TransformWatcher& watcher) {
    watcher._nextWatcher = _watchers;
    _watchers = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walks the links rather than the nodes, so the head needs no special case. A watcher that is
    // not listed is ignored.
    for (TransformWatcher** link = &_watchers; *link != nullptr; link = &(*link)->_nextWatcher) {
        if (*link != &watcher) continue;
        *link = watcher._nextWatcher;
        watcher._nextWatcher = nullptr;
        return;
    }
}

glm::vec3 Transform::GetLocalEulerAngles() const { return Math::ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if ((Valid() & MatrixValid) == 0) {
        // Scale applies first, then rotation, then translation: with scale 2 and position (10, 0,
        // 0), the point (1, 0, 0) lands on (12, 0, 0) in the parent's space. The returned
        // reference is to the cache, whose content changes at a later recompute.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                                glm::scale(glm::mat4(1.0f), _localScale);
        const Transform* parent = GetParent();
        _localToWorld = parent ? parent->LocalToWorldMatrix() * local : local;
        _valid |= MatrixValid;
    }
    return _localToWorld;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    if ((Valid() & InverseValid) == 0) {
        _worldToLocal = glm::inverse(LocalToWorldMatrix());
        _valid |= InverseValid;
    }
    return _worldToLocal;
}

glm::vec3 Transform::GetPosition() const {
    if ((Valid() & PositionValid) == 0) {
        const Transform* parent = GetParent();
        // Goes through the parent's matrix, so reading a position does not build this transform's
        // own.
        _worldPosition = parent ? parent->TransformPoint(_localPosition) : _localPosition;
        _valid |= PositionValid;
    }
    return _worldPosition;
}

// With a parent at (10, 0, 0) of scale 2, world (14, 0, 0) is stored as local (2, 0, 0).
void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::GetRotation() const {
    if ((Valid() & RotationValid) == 0) {
        const Transform* parent = GetParent();
        // Normalized at each level so rounding errors do not build up along a deep chain.
        _worldRotation = parent ? glm::normalize(parent->GetRotation() * _localRotation) : _localRotation;
        _valid |= RotationValid;
    }
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = GetParent();
    // World is parent times local, so the parent's inverse goes on the left to recover local.
    SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * rotation : rotation);
}

glm::vec3 Transform::GetEulerAngles() const { return Math::ToEuler(GetRotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Math::Euler(degrees)); }

glm::vec3 Transform::GetLossyScale() const {
    if ((Valid() & ScaleValid) == 0) {
        const Transform* parent = GetParent();
        // Multiplies axis by axis and ignores rotation, so under a rotated child with an unevenly
        // scaled parent it differs from the stretch in the matrix.
        _worldScale = parent ? parent->GetLossyScale() * _localScale : _localScale;
        _valid |= ScaleValid;
    }
    return _worldScale;
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    // The second setter reads only the parent's values, so watchers get a single notice unless one
    // of them reads this transform in between.
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::Forward() const { return GetRotation() * Math::Forward(); }
glm::vec3 Transform::Right() const { return GetRotation() * Math::Right(); }
glm::vec3 Transform::Up() const { return GetRotation() * Math::Up(); }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return GetRotation() * direction; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(GetRotation()) * direction;
}
glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // The 0 in w leaves out the translation, which the 1 in TransformPoint lets in.
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPoint - GetPosition();
    // Nearly coincident points give no usable direction, so the rotation is kept.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(Math::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.GetPosition(), worldUp); }

void Transform::Translate(const glm::vec3& delta, bool relativeToSelf) {
    // The delta is rotated but not scaled: a length of 3 moves 3 world units even at scale 2.
    SetPosition(GetPosition() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool relativeToSelf) {
    const glm::quat turn = Math::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeToSelf) SetLocalRotation(_localRotation * turn);
    else SetRotation(turn * GetRotation());
}

}  // namespace Engine

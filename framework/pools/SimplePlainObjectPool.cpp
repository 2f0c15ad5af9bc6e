/*
 * Runs a pool that creates its own holder object and keeps free copies inactive beneath it. The
 * constructor does the prewarming, so there is no separate initialisation; TryGet calls CreateCopy
 * when no copy is free, and ReleaseObject moves a copy from the active list back to the free one.
 * The holder is held by a Ref and can go before the pool does, so it is fetched and checked at
 * each use.
 */
#include "framework/pools/SimplePlainObjectPool.h"

#include <algorithm>

#include "framework/ArgumentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Brask {

// A null prototype is noticed only when a copy is made: with a count of 0 the constructor succeeds
// and the first TryGet throws.
SimplePlainObjectPool::SimplePlainObjectPool(const Engine::Template* prototype, int itemsCountToPrewarm,
                                             std::string name)
    : _prototype(prototype),
      _poolWorldObject(Engine::GameObject::Create(name.empty() ? std::string("SimplePlainObjectPool") : std::move(name))) {
    for (int i = 0; i < itemsCountToPrewarm; ++i) {
        Engine::GameObject* copy = CreateCopy();
        copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        copy->SetActive(false);
        _inactiveObjects.emplace_back(copy);
    }
}

Engine::GameObject* SimplePlainObjectPool::CreateCopy() {
    if (_prototype == nullptr) throw ArgumentNullError("prototype");
    Engine::GameObject* holder = _poolWorldObject.Get();
    return Engine::Runtime::Current().Instantiate(*_prototype, holder ? &holder->GetTransform() : nullptr);
}

void SimplePlainObjectPool::ReleaseObject(Engine::GameObject* object) {
    Engine::GameObject* holder = _poolWorldObject.Get();
    // Once the holder is gone a release changes nothing and logs nothing.
    if (holder == nullptr) return;
    // Null is treated as not found, so it takes the same error path and is logged as "null".
    auto found = object == nullptr ? _activeObjects.end() : std::find(_activeObjects.begin(), _activeObjects.end(), object);
    if (found == _activeObjects.end()) {
        BraskLogger::LogError("An attempt to release object " + (object ? object->GetName() : std::string("null")) +
                              " to pool, which is already released or " + "is not under control of pool " +
                              holder->GetName());
        return;
    }
    object->SetActive(false);
    ResetTransform(&object->GetTransform());
    _activeObjects.erase(found);
    _inactiveObjects.emplace_back(object);
}

void SimplePlainObjectPool::ResetTransform(Engine::Transform* transform) {
    Engine::GameObject* holder = _poolWorldObject.Get();
    if (transform == nullptr || holder == nullptr) return;
    // The parent comes first because the local position and scale set below are relative to it.
    transform->SetParent(&holder->GetTransform());
    transform->SetLocalPosition(glm::vec3(0.0f));
    transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform->SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Brask

/*
 * Keeps copies of one template under this component's object and moves them between an active and
 * a free list. The template must be set before the first copy is made, and Init must finish before
 * TryGet hands anything out. Destruction raises a flag that turns later Release calls into no-ops.
 */
#include "framework/pools/SimplePool.h"

#include <algorithm>

#include "framework/ArgumentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Brask {

void SimplePool::ReadFields(Engine::FieldReader& fields) { _template = fields.TemplateRef("_template"); }

void SimplePool::Init(int itemsCountToPrewarm) {
    // Room for every prewarmed copy in either list: handing them out and back allocates nothing.
    if (itemsCountToPrewarm > 0) {
        // Only reached for a positive count: a negative one cast to size_t would ask for an
        // enormous capacity.
        _activeObjects.reserve(_activeObjects.size() + static_cast<size_t>(itemsCountToPrewarm));
        _inactiveObjects.reserve(_inactiveObjects.size() + static_cast<size_t>(itemsCountToPrewarm));
    }
    for (int i = 0; i < itemsCountToPrewarm; ++i) {
        Engine::GameObject* copy = CreateCopy();
        copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        copy->SetActive(false);
        _inactiveObjects.emplace_back(copy);
    }
    // Set last, so the pool stays uninitialised if making a copy throws. A count of 0 still marks
    // it ready.
    _isInitialized = true;
}

Engine::GameObject* SimplePool::CreateCopy() {
    if (_template == nullptr) throw ArgumentNullError("_template");
    return Engine::Runtime::Current().Instantiate(*_template, GetTransform());
}

void SimplePool::ReleaseObject(Engine::GameObject* object) {
    if (object == nullptr) return;
    auto found = std::find(_activeObjects.begin(), _activeObjects.end(), object);
    // A second release of the same copy ends here, which keeps it from entering the free list
    // twice.
    if (found == _activeObjects.end()) return;
    object->SetActive(false);
    ResetTransform(object->GetTransform());
    _activeObjects.erase(found);
    _inactiveObjects.emplace_back(object);
}

void SimplePool::ResetTransform(Engine::Transform& transform) {
    // Reparented first, since the local values below are relative to the new parent.
    transform.SetParent(GetTransform());
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

void SimplePool::OnDestroy() { _isDestroyed = true; }

}  // namespace Brask

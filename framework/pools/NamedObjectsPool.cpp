/*
 * Keeps a free list and a handed-out list per object name and moves copies between them. Init has
 * to run before TryGet: it maps names to templates and creates the free list that TryGet looks up.
 * CreateCopy stamps the key on the copy as its name and ReleaseObject reads it back, so a copy
 * renamed while in use can no longer be released.
 */
#include "framework/pools/NamedObjectsPool.h"

#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Brask {

void NamedObjectsPool::ReadFields(Engine::FieldReader& fields) {
    _templates = PoolTemplates::ReadTemplates(fields, "_templates");
}

void NamedObjectsPool::Init(const std::unordered_map<std::string, int>& prewarmCountByObjectName) {
    for (const Engine::Template* original : _templates) {
        if (original == nullptr) continue;
        const std::string name = PoolTemplates::ObjectName(*original);
        // When two templates share a name, the later one replaces the earlier for new copies, but
        // both fill the same free list. With a count of 3 for that name, six copies wait, the
        // first three made from the first template.
        _prototypesByName.insert_or_assign(name, original);
        // Created even when nothing is prewarmed, because TryGet uses at() and would throw for a
        // name without a list.
        std::vector<Engine::Ref<Engine::GameObject>>& free = _inactiveObjects[name];
        auto count = prewarmCountByObjectName.find(name);
        const int prewarm = count == prewarmCountByObjectName.end() ? 0 : count->second;
        for (int i = 0; i < prewarm; ++i) {
            Engine::GameObject* copy = CreateCopy(name);
            copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            copy->SetActive(false);
            free.emplace_back(copy);
        }
    }
    _isInitialized = true;
}

Engine::GameObject* NamedObjectsPool::CreateCopy(const std::string& key) {
    const Engine::Template* original = _prototypesByName.at(key);
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*original, GetTransform());
    copy->SetName(key);
    return copy;
}

// Needs a non-empty list whose first entry is alive. TryGet sees to both by dropping destroyed
// copies and adding a new one when none is left.
Engine::GameObject* NamedObjectsPool::TakeFirstFree(const std::string& key,
                                                    std::vector<Engine::Ref<Engine::GameObject>>& free) {
    Engine::GameObject* copy = free.front().Get();
    free.erase(free.begin());
    _activeObjects[key].emplace_back(copy);
    copy->SetActive(true);
    return copy;
}

void NamedObjectsPool::ReleaseObject(Engine::GameObject* object) {
    if (object == nullptr) return;
    const std::string key = object->GetName();
    auto active = _activeObjects.find(key);
    if (active != _activeObjects.end()) {
        // The name only selects the list; the object itself must be in it. A foreign object that
        // happens to bear a pooled name is therefore refused.
        auto found = std::find(active->second.begin(), active->second.end(), object);
        if (found != active->second.end()) {
            object->SetActive(false);
            ResetTransform(object->GetTransform());
            active->second.erase(found);
            // Joins the end of the list while TakeFirstFree takes from the front, so the copy free
            // the longest goes out next.
            _inactiveObjects[key].emplace_back(object);
            return;
        }
    }
    BraskLogger::LogError("An attempt to release object " + key + " to pool, which is already released or " +
                          "is not under control of pool " + GetName());
}

void NamedObjectsPool::ResetTransform(Engine::Transform& transform) {
    transform.SetParent(GetTransform());
    transform.SetPosition(glm::vec3(0.0f));
    // glm's four-number quaternion constructor takes w first, so this is the identity rotation.
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

size_t NamedObjectsPool::ActiveCount(const std::string& key) const {
    auto found = _activeObjects.find(key);
    return found == _activeObjects.end() ? 0 : found->second.size();
}

// Entries whose object was destroyed still count until the next TryGet for this key drops them.
size_t NamedObjectsPool::InactiveCount(const std::string& key) const {
    auto found = _inactiveObjects.find(key);
    return found == _inactiveObjects.end() ? 0 : found->second.size();
}

}  // namespace Brask

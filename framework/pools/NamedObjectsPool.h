#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "framework/pools/PoolTemplates.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

namespace Brask {

// Copies of several templates keyed by the template's object name, handed
// out first in, first out. Every copy bears its template's name, which is how
// a release finds its key.
class NamedObjectsPool : public Engine::Component {
public:
    ENGINE_CLASS(NamedObjectsPool, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetTemplates(std::vector<const Engine::Template*> templates) { _templates = std::move(templates); }
    const std::vector<const Engine::Template*>& Prototypes() const { return _templates; }

    // Counts by template object name; a name without a count prewarms none.
    void Init(const std::unordered_map<std::string, int>& prewarmCountByObjectName);

    // key must be a template's object name (else std::out_of_range).
    template <typename T>
    T* TryGet(const std::string& key) {
        if (!_isInitialized) {
            BraskLogger::LogError("An attempt to use pool " + GetName() + " before initialization completed.");
            return nullptr;
        }
        std::vector<Engine::Ref<Engine::GameObject>>& free = _inactiveObjects.at(key);
        PoolTemplates::DropDestroyed(free);
        if (free.empty()) {
            Engine::GameObject* copy = CreateCopy(key);
            if (PoolTemplates::As<T>(copy) == nullptr) {
                BraskLogger::LogError("Casting " + copy->GetName() + " to " + TypeExtensions::GetName(typeid(T)) +
                                      " is not possible.");
                return nullptr;
            }
            free.emplace_back(copy);
        }
        return PoolTemplates::As<T>(TakeFirstFree(key, free));
    }

    template <typename T>
    void Release(T* instance) {
        ReleaseObject(PoolTemplates::ObjectOf(instance));
    }

    void ResetTransform(Engine::Transform& transform);

    size_t ActiveCount(const std::string& key) const;
    size_t InactiveCount(const std::string& key) const;

private:
    Engine::GameObject* CreateCopy(const std::string& key);
    Engine::GameObject* TakeFirstFree(const std::string& key, std::vector<Engine::Ref<Engine::GameObject>>& free);
    void ReleaseObject(Engine::GameObject* object);

    std::vector<const Engine::Template*> _templates;
    std::unordered_map<std::string, const Engine::Template*> _prototypesByName;
    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::GameObject>>> _activeObjects;
    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::GameObject>>> _inactiveObjects;
    bool _isInitialized = false;
};

}  // namespace Brask

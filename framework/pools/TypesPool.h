#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/pools/PoolTemplates.h"
#include "framework/reactive/IPoolable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace Brask {

// Copies of templates keyed by the type of their first component, handed out
// inactive (the caller shows them) and marked alive, first in, first out.
class TypesPool : public Engine::Component {
public:
    ENGINE_CLASS(TypesPool, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetPrototypes(std::vector<const Engine::Template*> prototypes) { _prototypes = std::move(prototypes); }
    const std::vector<const Engine::Template*>& Prototypes() const { return _prototypes; }

    // Records every template and prewarms n copies of each.
    void Init(int itemsCountToPrewarm);
    // Whether Init ran; a second Init would report every template as a duplicate.
    bool IsInitialized() const { return _initialized; }

    // T must be a template's key type (else std::out_of_range).
    template <typename T>
    T* Get() {
        static_assert(std::is_base_of_v<Reactive::IPoolable, T>, "pooled entities are poolable");
        static_assert(std::is_base_of_v<Engine::Component, T>, "pooled entities are components");
        Engine::Component* entity = Take(typeid(T));
        if (entity == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(entity);
        entity->GetGameObject()->SetActive(false);
        typed->MarkAlive(true);
        return typed;
    }

    template <typename T>
    void Release(T* entity) {
        static_assert(std::is_base_of_v<Reactive::IPoolable, T>, "pooled entities are poolable");
        if (entity == nullptr) return;
        Engine::Component* component = entity;
        if (!ReleaseEntity(component)) {
            LogReleaseError(component);
            return;
        }
        static_cast<Reactive::IPoolable*>(entity)->MarkAlive(false);
    }

    // Copies the template under the pool; its first component, or null.
    Engine::Component* InstantiateEntity(const Engine::Template& original);
    // Reports the stray entity and destroys it (the component) unless it is
    // one of the free copies.
    void LogReleaseError(Engine::Component* entity);

    // The key types of the recorded templates, and every copy the pool holds
    // now (handed out or free), for set-up that must not wait for first use.
    std::vector<std::type_index> KeyTypes() const;
    std::vector<Engine::Component*> Entities() const;

    size_t ActiveCount(std::type_index type) const;
    size_t InactiveCount(std::type_index type) const;

private:
    Engine::Component* Take(std::type_index type);
    bool ReleaseEntity(Engine::Component* entity);

    std::vector<const Engine::Template*> _prototypes;
    std::unordered_map<std::type_index, std::vector<Engine::Ref<Engine::Component>>> _activeEntities;
    std::unordered_map<std::type_index, std::vector<Engine::Ref<Engine::Component>>> _inactiveEntities;
    std::unordered_map<std::type_index, const Engine::Template*> _prototypesByType;
    bool _initialized = false;
};

}  // namespace Brask

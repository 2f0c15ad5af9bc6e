#pragma once

#include <string>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "framework/pools/PoolTemplates.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

namespace Brask {

// A pool owned by plain code: copies of one template under a holder object
// of its own, handed out first in, first out.
class SimplePlainObjectPool {
public:
    // The holder is named `name`, or after this class when name is empty.
    SimplePlainObjectPool(const Engine::Template* prototype, int itemsCountToPrewarm, std::string name = {});

    template <typename T>
    T* TryGet() {
        PoolTemplates::DropDestroyed(_inactiveObjects);
        if (_inactiveObjects.empty()) {
            Engine::GameObject* copy = CreateCopy();
            if (PoolTemplates::As<T>(copy) == nullptr) {
                BraskLogger::LogError("Casting " + copy->GetName() + " to " + TypeExtensions::GetName(typeid(T)) +
                                      " is not possible.");
                return nullptr;
            }
            _inactiveObjects.emplace_back(copy);
        }
        return PoolTemplates::As<T>(TakeFirstFree());
    }

    template <typename T>
    void Release(T* instance) {
        ReleaseObject(PoolTemplates::ObjectOf(instance));
    }

    // Nothing when the copy or the holder is gone.
    void ResetTransform(Engine::Transform* transform);

    Engine::GameObject* Holder() const { return _poolWorldObject.Get(); }
    size_t ActiveCount() const { return _activeObjects.size(); }
    size_t InactiveCount() const { return _inactiveObjects.size(); }

private:
    Engine::GameObject* CreateCopy();
    Engine::GameObject* TakeFirstFree();
    void ReleaseObject(Engine::GameObject* object);

    const Engine::Template* _prototype;
    Engine::Ref<Engine::GameObject> _poolWorldObject;
    std::vector<Engine::Ref<Engine::GameObject>> _activeObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _inactiveObjects;
};

}  // namespace Brask

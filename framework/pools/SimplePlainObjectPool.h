#pragma once

#include <string>
#include <vector>

#include "framework/BraskLogger.h"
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
        return PoolTemplates::TakeFirstFree<T>(_inactiveObjects, _activeObjects, [this] { return CreateCopy(); });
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
    void ReleaseObject(Engine::GameObject* object);

    const Engine::Template* _prototype;
    Engine::Ref<Engine::GameObject> _poolWorldObject;
    std::vector<Engine::Ref<Engine::GameObject>> _activeObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _inactiveObjects;
};

}  // namespace Brask

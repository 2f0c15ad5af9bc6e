#pragma once

#include <string>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/pools/PoolTemplates.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

namespace Brask {

// Copies of one template, handed out first in, first out. Free copies are
// inactive children of the pool.
class SimplePool : public Engine::Component {
public:
    ENGINE_CLASS(SimplePool, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetTemplate(const Engine::Template* original) { _template = original; }

    // Prewarms n more copies.
    void Init(int itemsCountToPrewarm);
    bool IsInitialized() const { return _isInitialized; }

    // T is the object itself or a component type of the template.
    template <typename T>
    T* TryGet() {
        if (!_isInitialized) {
            BraskLogger::LogError("An attempt to use pool " + GetName() + " before initialization completed.");
            return nullptr;
        }
        return PoolTemplates::TakeFirstFree<T>(_inactiveObjects, _activeObjects, [this] { return CreateCopy(); });
    }

    // Copies not handed out by this pool, and anything after the pool's
    // destruction, are ignored.
    template <typename T>
    void Release(T* instance) {
        if (_isDestroyed) return;
        ReleaseObject(PoolTemplates::ObjectOf(instance));
    }

    void ResetTransform(Engine::Transform& transform);

    size_t ActiveCount() const { return _activeObjects.size(); }
    size_t InactiveCount() const { return _inactiveObjects.size(); }

protected:
    void OnDestroy() override;

private:
    Engine::GameObject* CreateCopy();
    void ReleaseObject(Engine::GameObject* object);

    const Engine::Template* _template = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> _activeObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _inactiveObjects;
    bool _isDestroyed = false;
    bool _isInitialized = false;
};

}  // namespace Brask

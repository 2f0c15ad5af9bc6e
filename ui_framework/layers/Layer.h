#pragma once

#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Brask::UICore {

class UIEntitiesHolder;

// A group of entities parented under one holder.
class Layer {
public:
    explicit Layer(UIEntitiesHolder* entitiesHolder);
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // The holder's transform, the parent of the layer's entities; null once
    // the holder is gone.
    Engine::Transform* EntitiesHolder() const;
    UIEntitiesHolder* GetEntitiesHolder() const { return _entitiesHolder.Get(); }

private:
    Engine::Ref<UIEntitiesHolder> _entitiesHolder;
};

}  // namespace Brask::UICore

/*
 * Looks the holder up through its reference on every call instead of storing the transform, so a
 * layer may outlive its holder.
 */
#include "ui_framework/layers/Layer.h"

#include "ui_framework/entity/UIEntitiesHolder.h"

namespace Brask::UICore {

Layer::Layer(UIEntitiesHolder* entitiesHolder) : _entitiesHolder(entitiesHolder) {}

Layer::~Layer() = default;

Engine::Transform* Layer::EntitiesHolder() const {
    UIEntitiesHolder* holder = _entitiesHolder.Get();
    return holder != nullptr ? holder->GetTransform() : nullptr;
}

}  // namespace Brask::UICore

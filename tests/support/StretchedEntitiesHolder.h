#pragma once

// No gtest here: the benchmarks build the same UI world.
#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/entity/UIEntitiesHolder.h"

namespace Tests {

// An entities holder filling the canvas, as the game's UI layers are laid out.
inline Brask::UICore::UIEntitiesHolder* MakeStretchedEntitiesHolder(Engine::GameObject* canvasObject,
                                                                     const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &canvasObject->GetTransform());
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(glm::vec2(0.0f));
    rect->SetAnchorMax(glm::vec2(1.0f));
    rect->SetSizeDelta(glm::vec2(0.0f));
    auto* entitiesHolder = object->AddComponent<Brask::UICore::UIEntitiesHolder>();
    entitiesHolder->SetRectTransform(rect);
    entitiesHolder->SetCanvas(canvasObject->GetComponent<Engine::Canvas>());
    return entitiesHolder;
}

}  // namespace Tests

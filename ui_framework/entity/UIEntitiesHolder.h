/*
 * Pairs a canvas with a rect transform on one component, so a layer can be handed a single object
 * as its parent.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Brask::UICore {

// The parent a layer's entities are placed under.
class UIEntitiesHolder : public Engine::Component {
public:
    ENGINE_CLASS(UIEntitiesHolder, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Null until ReadFields or the setter has supplied a canvas, so callers check before use.
    Engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    Engine::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }
    void SetCanvas(Engine::Canvas* canvas);
    void SetRectTransform(Engine::RectTransform* rectTransform);

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Brask::UICore

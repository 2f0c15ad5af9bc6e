#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Rect.h"

namespace Engine {
class RectTransform;
}

namespace Brask::UICore {

// Fits its rectangle to the device's safe area across the width when
// enabled: stretched over the parent, the unsafe width taken from the side it
// is on (left and right each lose their own inset).
class SafeArea : public Engine::Component {
public:
    ENGINE_CLASS(SafeArea, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetCanvasRectTransform(Engine::RectTransform* canvasRectTransform);

    // The unsafe part of the screen width in canvas units, from the last enable.
    int Offset() const { return _offset; }
    static Engine::Rect GetSafeArea();

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::RectTransform> _canvasRectTransform;
    int _offset = 0;
};

}  // namespace Brask::UICore

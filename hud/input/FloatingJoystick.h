#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Engine {
class Camera;
class Image;
class RectTransform;
}  // namespace Engine

namespace Tundralis::UI {

// The on-screen movement stick: its base comes up where a finger touches down
// inside the area, the stick follows the finger up to the travel radius and
// Direction is the offset over that radius (length at most 1). Idle (base
// hidden, zero direction) until a touch lands, and again after the lift, a
// focus change or a pause.
class FloatingJoystick : public Engine::Component,
                         public Engine::EventSystems::IPointerDownHandler,
                         public Engine::EventSystems::IPointerUpHandler,
                         public Engine::EventSystems::IInitializePotentialDragHandler,
                         public Engine::EventSystems::IDragHandler {
public:
    ENGINE_CLASS(FloatingJoystick, Component)
    static constexpr float DefaultMovementRange = 50.0f;

    Engine::Event<> PointerDown;
    Engine::Event<> PointerUp;
    // A reset that ends a press without a pointer-up (focus change, pause, hiding).
    Engine::Event<> PressCancelled;

    void ReadFields(Engine::FieldReader& fields) override;
    // What the template authors, for sticks built in code (before Awake).
    void SetViews(Engine::RectTransform* root, Engine::RectTransform* handle, Engine::RectTransform* handleRoot,
                  Engine::RectTransform* directionIndicator, Engine::Image* directionIndicatorImage);
    void SetMovementRange(float range) { _movementRange = range; }
    float MovementRange() const { return _movementRange; }

    glm::vec2 Direction() const { return _direction; }
    void SetDirection(glm::vec2 direction) { _direction = direction; }

    // Base hidden, stick back at its start, zero direction; ends a press with PressCancelled.
    void Reset();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    // The screen point in the touch area's local space; false when it misses the area's plane.
    bool ToAreaPoint(const glm::vec2& screenPoint, const Engine::Camera* camera, glm::vec2& local) const;
    void SetHandleRootActive(bool active);

    float _movementRange = DefaultMovementRange;
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::RectTransform> _handle;
    Engine::Ref<Engine::RectTransform> _handleRoot;
    Engine::Ref<Engine::RectTransform> _directionIndicatorRectTransform;
    Engine::Ref<Engine::Image> _directionIndicatorImage;
    glm::vec2 _direction{0.0f};
    glm::vec2 _startPos{0.0f};
    glm::vec2 _pointerDownPos{0.0f};
    bool _pressed = false;
};

}  // namespace Tundralis::UI

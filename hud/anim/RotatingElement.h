#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace Tundralis::UI {

// Turns a 3D preview by dragging over this element: optional spinning by
// itself, angle limits and a turn back after release.
class RotatingElement : public Engine::Component,
                        public Engine::EventSystems::IBeginDragHandler,
                        public Engine::EventSystems::IDragHandler,
                        public Engine::EventSystems::IEndDragHandler {
public:
    ENGINE_CLASS(RotatingElement, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    static constexpr float ResetDuration = 0.75f;

    struct Settings {
        float rotationSpeed = 1.0f;
        bool resetAfterRelease = false;
        float resetAfterReleaseDelay = 0.3f;
        bool selfInit = false;
        bool allowVertical = false;
        bool allowHorizontal = false;
        float limitVertical = -1.0f;    // degrees; negative: no limit
        float limitHorizontal = -1.0f;
        bool autoRotateHorizontal = false;
        bool autoRotateVertical = false;
        float autoRotateHorizontalSpeed = 0.0f;  // degrees per second of unscaled time
        float autoRotateVerticalSpeed = 0.0f;
    };
    void Configure(const Settings& settings) { _settings = settings; }

    void SetTarget(Engine::Transform* target) { _target = target; }
    // The rest rotation (Euler degrees) and local position; puts the target there.
    void Init(const glm::vec3& initialRotation, const glm::vec3& initialTargetPosition);
    // Puts the target back at its rest rotation and position, stopping its tweens.
    void ResetTargetState();

    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    bool IsRotating() const { return _rotating; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool Spinning() const { return _settings.autoRotateHorizontal || _settings.autoRotateVertical; }

    Engine::Ref<Engine::Transform> _target;
    Settings _settings;
    bool _invertedYRotation = false;
    bool _rotating = false;
    bool _paused = false;
    glm::vec2 _lastDelta{0.0f};
    glm::vec3 _initialRotation{0.0f};
    glm::vec3 _initialTargetPosition{0.0f};
    glm::vec3 _lastRotation{0.0f};
};

}  // namespace Tundralis::UI

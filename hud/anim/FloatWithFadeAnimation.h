#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

// A label that floats up, grows a little and fades out on unscaled time,
// then goes back to its place and hides.
class FloatWithFadeAnimation : public Engine::Component {
public:
    ENGINE_CLASS(FloatWithFadeAnimation, Component)
    static constexpr float FlightScale = 1.1f;
    void ReadFields(Engine::FieldReader& fields) override;

    void Fly();
    bool IsFlying() const { return _flight.IsActive(); }
    // The editor's marker of the top of the flight.
    void OnDrawGizmos() const;
    // What the template authors, for labels built in code.
    void SetParts(Engine::CanvasGroup* group, Engine::RectTransform* rect);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void RestState();
    void Finish();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _moveUp = 50.0f;
    float _duration = 0.6f;
    Engine::Ease _posEase = Engine::Ease::OutBack;
    Engine::Ease _fadeEase = Engine::Ease::OutBack;
    Engine::Ref<Engine::RectTransform> _rect;
    glm::vec2 _startPos{0.0f};
    Engine::Sequence _flight;
};

}  // namespace Tundralis::UI

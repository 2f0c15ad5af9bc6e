#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Tundralis::UI {

// Pops the element in from scale 0 to `_punch` and back out to 0: it ends invisible.
class ScaleUpDownAnimation : public Engine::Component {
public:
    ENGINE_CLASS(ScaleUpDownAnimation, Component)
    static constexpr float MinTotal = 0.01f;
    static constexpr float MinDown = 0.0001f;
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Sequence Play();
    float Overshoot() const { return _overshoot; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 _punch{1.0f};
    Engine::Ease _upEase = Engine::Ease::OutBack;
    Engine::Ease _downEase = Engine::Ease::OutBack;
    float _totalDuration = 0.6f;
    float _upPhase01 = 0.5f;
    // Kept for the data; the back eases here use the library's fixed overshoot.
    float _overshoot = 2.0f;
    bool _playOnEnable = false;
    bool _useUnscaledTime = false;
    Engine::Sequence _tween;
};

}  // namespace Tundralis::UI

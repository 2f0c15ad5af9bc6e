#pragma once

#include <glm/vec3.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Tundralis {

// A pulsing area marker: it grows to its size, then breathes between the
// full and 85 % of it until stopped. Fields: `_effectHolder` (the scaled
// transform; its own when left empty), `_size`.
class AoeIndicator : public Engine::Component {
public:
    ENGINE_CLASS(AoeIndicator, Component)
    static constexpr float GrowDuration = 0.25f;
    static constexpr float PulseDuration = 0.5f;
    static constexpr float PulseScale = 0.85f;

    void ReadFields(Engine::FieldReader& fields) override;
    void Setup(Engine::Transform* effectHolder, float size);

    void Init() { Stop(); }
    void Animate();
    // The holder at zero scale, nothing running.
    void Stop();
    void SetPosition(const glm::vec3& position);
    bool IsActive() const { return _isActive; }

protected:
    void OnDestroy() override { Stop(); }

private:
    Engine::Transform* Holder();

    Engine::Ref<Engine::Transform> _effectHolder;
    float _size = 1.0f;
    Engine::Sequence _sequence;
    Engine::Tween _pulse;
    bool _isActive = false;
};

}  // namespace Tundralis

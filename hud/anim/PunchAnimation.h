#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

#include "platform/core/Transform.h"

namespace Tundralis::UI {

// A single scale punch of the element.
class PunchAnimation : public Engine::Component {
public:
    ENGINE_CLASS(PunchAnimation, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Stops the element's tweens, puts it at scale 1 and punches it.
    Engine::Sequence Play();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    float _punchScale = 0.2f;
    float _duration = 0.2f;
    float _elasticity = 0.5f;
    Engine::Ref<Engine::Transform> _rect;
};

}  // namespace Tundralis::UI

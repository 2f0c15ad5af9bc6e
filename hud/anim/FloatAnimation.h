#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

// Floats an element gently up and down around its place, without end.
class FloatAnimation : public Engine::Component {
public:
    ENGINE_CLASS(FloatAnimation, Component)
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _speed = 0.9f;
    float _offsetMultiplier = 0.04f;
    Engine::Ref<Engine::RectTransform> _uiElement;
};

}  // namespace Tundralis::UI

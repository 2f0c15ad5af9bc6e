#pragma once

#include <cstdint>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

enum class AnimatedTransformType : std::int32_t { None = 0, RectTransform = 1 };

// Bobs a rectangle up by a sixth of its height and back, without end.
class BounceAnimation : public Engine::Component {
public:
    ENGINE_CLASS(BounceAnimation, Component)
    static constexpr float Duration = 0.6f;
    void ReadFields(Engine::FieldReader& fields) override;
    // What the template authors, for elements built in code.
    void SetTarget(AnimatedTransformType type, Engine::RectTransform* rect) {
        _transformType = type;
        _rectTransform = rect;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimatedTransformType _transformType = AnimatedTransformType::None;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Tundralis::UI

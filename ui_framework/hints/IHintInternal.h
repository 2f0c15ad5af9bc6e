#pragma once

#include <glm/glm.hpp>

namespace Engine {
class RectTransform;
}

namespace Brask::UICore {

class HintParams;

// What the hints controller needs of a hint.
class IHintInternal {
public:
    virtual ~IHintInternal() = default;
    virtual Engine::RectTransform* GetRectTransform() const = 0;
    virtual const HintParams& Params() const = 0;
    virtual void Initialize(const HintParams& params) = 0;
    virtual glm::vec3 GetTargetCenter() const = 0;
};

}  // namespace Brask::UICore

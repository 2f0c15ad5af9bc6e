#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/hints/HintParams.h"
#include "ui_framework/hints/IHintInternal.h"

namespace Engine {
class RectTransform;
}

namespace Brask::UICore {

class IRoutineRunner;

// A UI entity laid over a target rectangle to draw the player's attention to
// it, centred on the target. Feature hints derive from it.
class Hint : public UIEntity, public IHintInternal {
public:
    ENGINE_CLASS(Hint, UIEntity)
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::RectTransform* GetRectTransform() const override { return _rectTransform.Get(); }
    const HintParams& Params() const override { return _params; }
    // Subclasses extending it call this one.
    void Initialize(const HintParams& params) override { _params = params; }
    // The world centre of the target; the hint's own position when there is none.
    glm::vec3 GetTargetCenter() const override;

    void SetRectTransform(Engine::RectTransform* rectTransform);
    // Given by the controller before the hint is initialised.
    void SetRoutineRunner(IRoutineRunner* routineRunner) { _routineRunner = routineRunner; }

protected:
    Hint() = default;
    IRoutineRunner* RoutineRunner() const { return _routineRunner; }

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    HintParams _params{nullptr, nullptr, false};
    IRoutineRunner* _routineRunner = nullptr;
};

}  // namespace Brask::UICore

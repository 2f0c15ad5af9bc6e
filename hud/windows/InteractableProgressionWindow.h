#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// The spinner over a ladder or flare in use: one clockwise turn each
// `_duration` seconds, without end, while it is shown.
class InteractableProgressionWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(InteractableProgressionWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void SetFill(Engine::Image* fill) { _fill = fill; }
    float Angle() const { return _angle; }
    bool IsSpinning() const { return _spin.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAngle(float degrees);

    Engine::Ref<Engine::Image> _fill;
    float _duration = 0.5f;
    // Kept as a number: Euler angles read back from a rotation wrap.
    float _angle = 0.0f;
    Engine::Tween _spin;
};

}  // namespace Tundralis::UI

#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace Tundralis::UI {

class ITemperatureViewModel;

// The frost over the screen: thicker as the body cools, read from the
// temperature model after every frame.
class TemperatureFreezingView : public Engine::Component {
public:
    ENGINE_CLASS(TemperatureFreezingView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ITemperatureViewModel> model) { _model = std::move(model); }
    void SetGroup(Engine::CanvasGroup* group) { _group = group; }

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::CanvasGroup> _group;
    std::shared_ptr<ITemperatureViewModel> _model;
};

}  // namespace Tundralis::UI

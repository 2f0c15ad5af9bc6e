/*
 * Sets the group's alpha in LateUpdate to the cold visual configuration's value at the current
 * body temperature.
 */
#include "hud/temperature/TemperatureFreezingView.h"

#include "hud/temperature/ITemperatureViewModel.h"
#include "platform/core/FieldReader.h"
#include "world/temperature/TemperatureModel.h"

namespace Tundralis::UI {

void TemperatureFreezingView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_group", _group);
}

void TemperatureFreezingView::LateUpdate() {
    Engine::CanvasGroup* group = _group.Get();
    // IsDisposed is asked before GetModel, because after disposal the returned reference may point
    // at a destroyed model.
    if (group == nullptr || _model == nullptr || _model->IsDisposed()) return;
    const Gameplay::TemperatureModel& model = _model->GetModel();
    group->SetAlpha(model.GetColdVisualConfig().Get(model.GetTemperature()));
}

}  // namespace Tundralis::UI

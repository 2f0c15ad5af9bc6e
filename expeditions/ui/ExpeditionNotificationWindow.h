#pragma once

#include <memory>

#include "expeditions/ui/ExpeditionNotificationWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::Gameplay {

// The world-space notice over the vehicle: a title and a text.
class ExpeditionNotificationWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(ExpeditionNotificationWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ExpeditionNotificationWindowViewModel> model);
    const ExpeditionNotificationWindowViewModel* Model() const { return _model.get(); }

private:
    Engine::Ref<Engine::Text> _titleTextField;
    Engine::Ref<Engine::Text> _descriptionTextField;
    std::shared_ptr<ExpeditionNotificationWindowViewModel> _model;
};

}  // namespace Tundralis::Gameplay

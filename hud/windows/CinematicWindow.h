#pragma once

#include <memory>

#include "hud/windows/ICinematicWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis::UI {

// The letter-box window over a playing cinematic. Its header is cleared when
// it is disabled and after it has hidden, so a reopened window shows none
// until it is given one.
class CinematicWindow : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(CinematicWindow, UIEntity)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICinematicWindowViewModel> viewModel);
    void SetHeaderText(Engine::Text* text) { _headerText = text; }

protected:
    void OnDisable() override;
    void OnHidingCompleted() override;

private:
    void ClearHeader();

    Engine::Ref<Engine::Text> _headerText;
};

}  // namespace Tundralis::UI

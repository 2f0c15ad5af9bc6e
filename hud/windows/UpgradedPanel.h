#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis::UI {

class IUpgradedPanelViewModel;

// The panel that slides in below the windows after a station's upgrade is
// claimed: the previous icon (the authored animation swaps in the new one
// through ShowNewToolSprite), both levels, the header and its colours.
class UpgradedPanel : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(UpgradedPanel, UIEntity)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IUpgradedPanelViewModel> viewModel);
    void ShowNewToolSprite();
    IUpgradedPanelViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnShowingCompleted() override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _previousLevelLabel;
    Engine::Ref<Engine::Text> _newLevelLabel;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Image> _headerBackground;
    Engine::Ref<Engine::Image> _decoration;
    std::shared_ptr<IUpgradedPanelViewModel> _viewModel;
};

}  // namespace Tundralis::UI

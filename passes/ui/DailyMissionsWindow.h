#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"

namespace Engine {
class RectTransform;
class Template;
class Text;
}  // namespace Engine

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis::UI {

class DailyMissionRowView;
class IDailyMissionsWindowViewModel;

// The daily missions' window: the time to the reset, one row per mission of
// the day (made from the row template as needed, reused, the surplus
// hidden), the milestones' progress with its claim button, and close.
class DailyMissionsWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(DailyMissionsWindow, Window)
    static constexpr const char* kTypeName = "Tundralis.UI.DailyMissionsWindow";
    static constexpr const char* MissingRowView = "DailyMissionsWindow: the row template has no DailyMissionRowView";

    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IDailyMissionsWindowViewModel> viewModel);
    IDailyMissionsWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<DailyMissionRowView>>& Rows() const { return _rows; }

    void HandleClaimMilestoneClick();
    void HandleCloseClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawRows();

    Engine::Ref<Engine::Text> _timeLeft;
    Engine::Ref<Engine::Text> _milestones;
    Engine::Ref<Brask::UICore::UIButton> _claimMilestoneButton;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundButton;
    Engine::Ref<Engine::RectTransform> _rowsHolder;
    const Engine::Template* _rowTemplate = nullptr;
    std::vector<Engine::Ref<DailyMissionRowView>> _rows;
    std::shared_ptr<IDailyMissionsWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI

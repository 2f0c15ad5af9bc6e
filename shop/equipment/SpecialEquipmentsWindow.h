#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis {

class SpecialEquipmentsRowView;
class SpecialEquipmentsWindowViewModel;

// The special-equipment screen: a row per product, made from the row
// template under the holder and reused at every redraw (surplus rows hide),
// and a close button.
class SpecialEquipmentsWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(SpecialEquipmentsWindow, Window)
    static constexpr const char* kTypeName = "Tundralis.SpecialEquipmentsWindow";
    static constexpr const char* MissingRowView = "[SpecialEquipmentsWindow] the row template has no SpecialEquipmentsRowView";

    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<SpecialEquipmentsWindowViewModel> viewModel);
    SpecialEquipmentsWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<SpecialEquipmentsRowView>>& RowViews() const { return _rowViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawRows();
    void HandleCloseButtonClick();

    const Engine::Template* _rowTemplate = nullptr;
    Engine::Ref<Engine::RectTransform> _rowsHolder;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    std::vector<Engine::Ref<SpecialEquipmentsRowView>> _rowViews;
    std::shared_ptr<SpecialEquipmentsWindowViewModel> _viewModel;
    Engine::Subscription _rowsChanged;
};

}  // namespace Tundralis

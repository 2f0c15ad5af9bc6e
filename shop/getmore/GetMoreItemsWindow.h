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

class GetMoreItemsRowView;
class GetMoreItemsWindowViewModel;

// The get-more-items screen: a row per missing item (made from the row
// template under the holder, again at every change) and a close button.
class GetMoreItemsWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(GetMoreItemsWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<GetMoreItemsWindowViewModel> viewModel);
    GetMoreItemsWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<GetMoreItemsRowView>>& RowViews() const { return _rowViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawRows();
    void HandleCloseButtonClick();

    const Engine::Template* _rowTemplate = nullptr;
    Engine::Ref<Engine::RectTransform> _rowsHolder;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    std::vector<Engine::Ref<GetMoreItemsRowView>> _rowViews;
    std::shared_ptr<GetMoreItemsWindowViewModel> _viewModel;
    Engine::Subscription _rowsChanged;
};

}  // namespace Tundralis

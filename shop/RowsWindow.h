#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "crafting/views/ViewBindings.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis {

// A shop screen of rows, one per row of its view model, made from the row
// template under the holder, and a close button. It draws the rows at Init
// and again whenever the view model's rows change; how is the screen's own.
template <typename TRowView, typename TViewModel>
class RowsWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(RowsWindow, Window)

    void ReadFields(Engine::FieldReader& fields) override {
        Window::ReadFields(fields);
        _rowTemplate = fields.TemplateRef("_rowTemplate");
        fields.Reference("_rowsHolder", _rowsHolder);
        fields.Reference("_closeButton", _closeButton);
    }

    void Init(std::shared_ptr<TViewModel> viewModel) {
        _rowsChanged.Reset();
        RegisterReactiveSource(_viewModel, std::move(viewModel), this);
        if (_viewModel != nullptr) _rowsChanged = Engine::Subscription(_viewModel->RowsChanged(), [this] { DrawRows(); });
        DrawRows();
    }
    TViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<TRowView>>& RowViews() const { return _rowViews; }

protected:
    virtual void DrawRows() = 0;

    void OnEnable() override {
        Window::OnEnable();
        ViewBindings::Listen(_closeButton, this, &RowsWindow::HandleCloseButtonClick, true);
    }
    void OnDisable() override {
        ViewBindings::Listen(_closeButton, this, &RowsWindow::HandleCloseButtonClick, false);
        Window::OnDisable();
    }

    const Engine::Template* _rowTemplate = nullptr;
    Engine::Ref<Engine::RectTransform> _rowsHolder;
    std::vector<Engine::Ref<TRowView>> _rowViews;
    std::shared_ptr<TViewModel> _viewModel;

private:
    void HandleCloseButtonClick() {
        if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
    }

    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Subscription _rowsChanged;
};

}  // namespace Tundralis

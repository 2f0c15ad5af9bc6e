/*
 * Supplies the common body of an item-list window on top of whichever window base it is given.
 * Init stores the view model, copies its texts and draws its items, while OnEnable and OnDisable
 * bound the time in which the button is heard. The click goes to a handler that the derived window
 * must write.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "hud/windows/ItemsList.h"
#include "items/views/InventoryItemViewComponent.h"
#include "platform/core/ClassBase.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

// The body of the two item-list windows, the screen one and the world-space
// one: a title, the item cells (made from one prototype, reused between
// openings, the surplus hidden) and a button whose click each window hands to
// its own view model.
template <typename TWindow, typename TViewModel>
class ItemsListWindow : public TWindow {
public:
    ENGINE_CLASS(ItemsListWindow, TWindow)

    void ReadFields(Engine::FieldReader& fields) override {
        TWindow::ReadFields(fields);
        fields.Reference("_titleLabel", _titleLabel);
        fields.Reference("_buttonLabel", _buttonLabel);
        fields.Reference("_btn", _btn);
        _itemPrototype = fields.TemplateRef("_itemPrototype");
        fields.Reference("_itemsHolder", _itemsHolder);
    }

    void Init(std::shared_ptr<TViewModel> viewModel) {
        // The parameter is moved from here, so the lines below read _viewModel instead. The call
        // needs this-> because the base depends on a template parameter.
        this->RegisterReactiveSource(_viewModel, std::move(viewModel), this);
        // A null view model leaves the texts and cells as they were.
        if (_viewModel == nullptr) return;
        if (Engine::Text* title = _titleLabel.Get()) title->SetText(_viewModel->Title());
        if (Engine::Text* label = _buttonLabel.Get()) label->SetText(_viewModel->ButtonLabel());
        ItemsList::DrawItems(_viewModel->ItemsViewModels(), _items, _itemPrototype, _itemsHolder.Get(), this);
    }

    // Listening starts in OnEnable whether or not Init has run, so an override has to allow for a
    // null _viewModel.
    virtual void OnButtonClicked() = 0;
    const std::vector<Engine::Ref<InventoryItemViewComponent>>& Items() const { return _items; }

    struct Parts {
        Engine::Text* title = nullptr;
        Engine::Text* buttonLabel = nullptr;
        Brask::UICore::UIButton* button = nullptr;
        const Engine::Template* itemPrototype = nullptr;
        Engine::RectTransform* itemsHolder = nullptr;
    };
    void SetParts(const Parts& parts) {
        _titleLabel = parts.title;
        _buttonLabel = parts.buttonLabel;
        // Listen takes the button in OnEnable, so a button set while the window is enabled is
        // heard only after the next enabling.
        _btn = parts.button;
        _itemPrototype = parts.itemPrototype;
        _itemsHolder = parts.itemsHolder;
    }

protected:
    void OnEnable() override {
        TWindow::OnEnable();
        // A member pointer to a virtual method still calls the derived override.
        _click.Listen(_btn.Get(), {this, &ItemsListWindow::OnButtonClicked});
    }
    void OnDisable() override {
        _click.Stop();
        TWindow::OnDisable();
    }

    Engine::Ref<Brask::UICore::UIButton> _btn;
    std::shared_ptr<TViewModel> _viewModel;

private:
    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Text> _buttonLabel;
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    // Grows to the largest number of cells drawn so far and does not shrink, as DrawItems hides
    // the surplus rather than removing it.
    std::vector<Engine::Ref<InventoryItemViewComponent>> _items;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI

#pragma once

#include <cstddef>
#include <vector>

#include "crafting/views/ViewBindings.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "hud/traders/ITraderWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

// What the trader's window and the base-level upgrades trader's share: the
// title, the portrait, a row view per listed row (made from the template only
// when more are wanted, the surplus hidden), the empty text as the list stood
// at binding (a list emptied later by a claim keeps it hidden), and the two
// back buttons.
class TraderWindowBase : public Brask::UICore::Window {
public:
    ENGINE_CLASS(TraderWindowBase, Window)

    Engine::GameObject* EmptyWindowText() const { return _emptyWindowText.Get(); }

protected:
    // The shared fields; the two windows name their title and row template differently.
    void ReadWindowFields(Engine::FieldReader& fields, const char* titleField, const char* rowPrototypeField);
    // The title, the portrait and the empty text.
    void ShowHeader(ITraderWindowViewModel& viewModel);
    // A row is bound when `binds` takes it and shown when `shows` also does.
    template <typename RowView, typename Binds, typename Shows>
    void DrawRows(std::vector<Engine::Ref<RowView>>& views, const ITraderWindowViewModel::Items& rows,
                  const char* missingViewError, Binds binds, Shows shows) {
        ViewBindings::Grow(views, rows.size(), _rowPrototype, _itemsHolder.Get(), missingViewError);
        for (std::size_t i = 0; i < views.size(); ++i) {
            RowView* view = views[i].Get();
            if (view == nullptr) continue;
            const bool bound = i < rows.size() && rows[i] != nullptr && binds(*rows[i]);
            if (bound) view->Init(rows[i], *this);
            view->GetGameObject()->SetActive(bound && shows(*rows[i]));
        }
    }
    // The window's view model, for the back tap; null before binding.
    virtual ITraderWindowViewModel* WindowViewModel() const = 0;
    virtual void HandleBackClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundBackButton;
    const Engine::Template* _rowPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    Engine::Ref<Engine::GameObject> _emptyWindowText;
};

}  // namespace Tundralis::UI

/*
 * Declares the world window that presents one crafter through an ICrafterCompactGoWindowViewModel.
 * ReadFields takes the widget references from the engine's field reader, and Init takes a shared
 * pointer to the view model that supplies the content.
 */
#pragma once

#include <memory>

#include "hud/crafters/ICrafterCompactGoWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// A forward declaration is enough here because the strip view is only named inside an Engine::Ref.
class CrafterGoWindowItemsCompactView;

// A trading or big crafter's compact world window: portrait, title and name
// with the interact button, or (player away, something crafting) the strip.
class CrafterCompactGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(CrafterCompactGoWindow, WorldWindow)
    static constexpr float AppearDuration = 0.35f;
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICrafterCompactGoWindowViewModel> viewModel);
    // Borrowed pointer, null as long as _viewModel is empty; callers must not keep it beyond the
    // window's hold on the view model.
    ICrafterCompactGoWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnBecomeVisible() override;
    void OnBecomeInvisible() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowProgress(bool visible);
    void HandleInteractClick();

    Engine::Ref<Brask::UICore::UIButton> _interactButton;
    Engine::Ref<Engine::Image> _portrait;
    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Text> _nameLabel;
    Engine::Ref<Engine::GameObject> _interactElements;
    Engine::Ref<CrafterGoWindowItemsCompactView> _itemsCompactView;
    std::shared_ptr<ICrafterCompactGoWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI

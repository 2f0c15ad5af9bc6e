/*
 * Declares the world window that holds both a full-size view and a compact strip and shows them
 * according to its view model.
 */
#pragma once

#include <memory>

#include "hud/crafters/ICrafterGoWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

class CrafterGoWindowItemsCompactView;
class CrafterGoWindowItemsView;

// A converter crafter's world window: title and header over the full-size
// rows (appearing) or the strip of items in work.
class CrafterGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(CrafterGoWindow, WorldWindow)
    static constexpr float AppearDuration = 0.35f;
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICrafterGoWindowViewModel> viewModel);
    // Borrowed pointer, null until Init has been given a view model.
    ICrafterGoWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnBecomeVisible() override;
    void OnBecomeInvisible() override;

private:
    // Each method touches only its own view, so hiding one body when the other appears depends on
    // the view model changing both flags.
    void ShowFullSize(bool visible);
    void ShowCompact(bool visible);

    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Image> _headerBackground;
    Engine::Ref<CrafterGoWindowItemsView> _itemsView;
    Engine::Ref<CrafterGoWindowItemsCompactView> _itemsCompactView;
    // Shared ownership keeps the view model alive for the subscription callbacks, which read it
    // again when a body is shown.
    std::shared_ptr<ICrafterGoWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI

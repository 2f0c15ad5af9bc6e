#pragma once

#include <memory>
#include <string>

#include "crafting/MultiCrafter.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterProximityWatch.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/ICrafterGoWindowViewModel.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::UI {

class CrafterGoWindowItemsCompactViewModel;
class CrafterGoWindowItemsViewModel;

// A converter crafter's world window: "<NPC name> TABLE" under the engine or
// electronics header; full size (fresh rows) while the player is at the
// crafter, the strip of its items in work once the player leaves with
// something crafting there, and closed when the player leaves with nothing.
class CrafterGoWindowViewModel final : public ICrafterGoWindowViewModel, private CrafterProximityWatch {
public:
    static constexpr const char* TitleSuffix = " TABLE";

    CrafterGoWindowViewModel(const CrafterWindowContext& context, MultiCrafter& crafter);
    ~CrafterGoWindowViewModel() override { Dispose(); }

    Property<bool>* IsFullSizeViewVisible() override { return &_isFullSizeViewVisible; }
    Property<bool>* IsCompactViewVisible() override { return &_isCompactViewVisible; }
    const std::string& HeaderBackground() const override { return _headerBackground; }
    const std::string& Title() const override { return _title; }
    Property<std::shared_ptr<ICrafterGoWindowItemsViewModel>>* ItemsViewModel() override { return &_itemsViewModel; }
    Property<std::shared_ptr<ICrafterGoWindowItemsCompactViewModel>>* ItemsCompactViewModel() override {
        return &_itemsCompactViewModel;
    }
    void Dispose() override;

private:
    void OnPlayerAtCrafter() override { EnableFullSizeView(); }
    void OnPlayerAwayFromCrafter() override { DisableFullSizeView(); }
    void CloseWindow() override;
    void EnableFullSizeView();
    void DisableFullSizeView();
    void DisposeItems();

    std::string _headerBackground;
    std::string _title;
    Brask::Reactive::ReactiveProperty<bool> _isFullSizeViewVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCompactViewVisible;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICrafterGoWindowItemsViewModel>> _itemsViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICrafterGoWindowItemsCompactViewModel>> _itemsCompactViewModel;
};

}  // namespace Tundralis::UI

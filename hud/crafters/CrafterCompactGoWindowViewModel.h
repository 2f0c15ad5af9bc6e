#pragma once

#include <memory>
#include <string>

#include "crafting/CrafterType.h"
#include "crafting/MultiCrafter.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterProximityWatch.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/ICrafterCompactGoWindowViewModel.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::UI {

// The compact world window of a trader, big crafter, weapon trader or
// base-level trader: the NPC's portrait, a verb title (the crafter's label
// override, else by its type) and its name (override, else the NPC's) over
// the interact button that opens the crafter's screen window; while the player
// is away with something crafting there, the strip of its items in work; it
// closes when the player leaves with nothing crafting.
class CrafterCompactGoWindowViewModel final : public ICrafterCompactGoWindowViewModel, private CrafterProximityWatch {
public:
    CrafterCompactGoWindowViewModel(const CrafterWindowContext& context, MultiCrafter& crafter);
    ~CrafterCompactGoWindowViewModel() override { Dispose(); }

    const std::string& Image() const override { return _image; }
    const std::string& TitleText() const override { return _titleText; }
    const std::string& NameText() const override { return _nameText; }
    Brask::Reactive::IReactiveProperty<std::shared_ptr<ICrafterGoWindowItemsCompactViewModel>>* ItemsCompactViewModel() override {
        return &_itemsCompactViewModel;
    }
    Brask::Reactive::IReactiveProperty<bool>* IsProgressVisible() override { return &_isProgressVisible; }
    void HandleInteractButtonClick() override;
    void Dispose() override;

    // The verb of a crafter type without a label override.
    static const char* TitleOf(CrafterType type);

private:
    // At the crafter the strip hides; away, it shows what still crafts there.
    void OnPlayerAtCrafter() override { DisableProgressView(); }
    void OnPlayerAwayFromCrafter() override { EnableProgressView(); }
    void CloseWindow() override;
    void EnableProgressView();
    void DisableProgressView();
    void DisposeStrip();

    std::string _image;
    std::string _titleText;
    std::string _nameText;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICrafterGoWindowItemsCompactViewModel>> _itemsCompactViewModel;
    Brask::Reactive::ReactiveProperty<bool> _isProgressVisible;
};

}  // namespace Tundralis::UI

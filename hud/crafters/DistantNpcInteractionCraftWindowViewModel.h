#pragma once

#include <string>
#include <vector>

#include "crafting/CrafterType.h"
#include "hud/crafters/IDistantNpcInteractionCraftWindowViewModel.h"
#include "platform/core/OrderedMap.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class ICrafterNPC;
class ICrafterWindows;
class INpcLook;
}  // namespace Tundralis

namespace Tundralis::UI {

// The group's first crafter NPC of each type: the craft button opens the big
// crafter's window, the trade button the trader's, each after this window hides.
class DistantNpcInteractionCraftWindowViewModel final : public IDistantNpcInteractionCraftWindowViewModel {
public:
    // Without a UI nothing hides; without the openers, or without a crafter NPC
    // of the type, a button only hides the window (the latter logged).
    DistantNpcInteractionCraftWindowViewModel(Brask::UICore::UIModel* ui, ICrafterWindows* crafterWindows,
                                              const INpcLook* npcSettings, const std::vector<ICrafterNPC*>& crafters);

    void HandleCraftButtonClick() override;
    void HandleTradeButtonClick() override;
    void HandleBackButtonClick() override;
    const std::string& GetNpcIcon() const override { return _npcIcon; }
    void Dispose() override;

    // The crafter NPC of the type; null when the group has none.
    ICrafterNPC* CrafterOf(CrafterType type) const;

private:
    void HideWindow();

    Brask::UICore::UIModel* _ui;
    ICrafterWindows* _crafterWindows;
    std::string _npcIcon;
    Engine::OrderedMap<CrafterType, ICrafterNPC*> _crafters;
    // A missing crafter is told once per window, not on every tap.
    bool _noBigCrafterTold = false;
    bool _noTraderTold = false;
};

}  // namespace Tundralis::UI

#pragma once

namespace Tundralis {

class ICrafterNPC;

// The UI facade's crafter window openers, one per crafter kind with a window
// of its own (the crafter windows are not built yet).
class ICrafterWindows {
public:
    virtual ~ICrafterWindows() = default;
    virtual void ShowCrafterWindow(ICrafterNPC& crafter) = 0;
    virtual void ShowTraderWindow(ICrafterNPC& crafter) = 0;
    virtual void ShowBigCrafterWindow(ICrafterNPC& crafter) = 0;
    virtual void ShowWeaponTraderWindow(ICrafterNPC& crafter) = 0;
    virtual void ShowBaseLevelUpgradesTraderWindow(ICrafterNPC& crafter) = 0;
};

}  // namespace Tundralis

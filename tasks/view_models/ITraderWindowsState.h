#pragma once

namespace Tundralis {

// Whether the trading windows are on the window stack; their presence blocks
// the task panel's goal focus of the craft and stat tasks. Implemented with
// those windows.
class ITraderWindowsState {
public:
    virtual ~ITraderWindowsState() = default;
    virtual bool IsTraderWindowOpen() const = 0;
    virtual bool IsBigCrafterWindowOpen() const = 0;
    virtual bool IsWeaponTraderWindowOpen() const = 0;
    virtual bool IsBaseLevelUpgradesTraderWindowOpen() const = 0;
};

}  // namespace Tundralis

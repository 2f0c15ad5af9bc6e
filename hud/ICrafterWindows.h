#pragma once

namespace Tundralis {

class ICrafterNPC;

// The UI facade's crafter window opener (the crafter windows are not built yet).
class ICrafterWindows {
public:
    virtual ~ICrafterWindows() = default;
    virtual void ShowCrafterWindow(ICrafterNPC& crafter) = 0;
};

}  // namespace Tundralis

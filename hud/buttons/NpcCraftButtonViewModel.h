#pragma once

#include "hud/buttons/HintedButtonViewModel.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

// The HUD's NPC crafting button: it never hints by itself; a tap opens the NPC map.
class NpcCraftButtonViewModel final : public HintedButtonViewModel {
public:
    explicit NpcCraftButtonViewModel(IModelsHolder& modelsHolder);

    void HandleButtonClick() override;

private:
    IModelsHolder& _modelsHolder;
};

}  // namespace Tundralis::UI

#pragma once

#include <string>

#include "scavenges/npcmap/INpcMapItemButtonViewModel.h"
#include "scavenges/npcmap/INpcMapItemViewModel.h"

namespace Tundralis::UI {

// What every NPC of the map holds: the portrait, the name and the buttons,
// disposed with it.
class NpcMapItemViewModelBase : public INpcMapItemViewModel {
public:
    ~NpcMapItemViewModelBase() override { Dispose(); }

    const std::string& NpcIcon() const override { return _npcIcon; }
    const std::string& NpcName() const override { return _npcName; }
    const ButtonList& Buttons() const override { return _buttons; }
    void Dispose() override {
        for (const auto& button : _buttons) button->Dispose();
    }

protected:
    std::string _npcIcon;
    std::string _npcName;
    ButtonList _buttons;
};

}  // namespace Tundralis::UI

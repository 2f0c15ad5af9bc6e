#pragma once

#include <string>

#include "hud/windows/ISimpleButtonGoWindowViewModel.h"

namespace Tundralis::UI {

// A one-button prompt over an NPC that also names the NPC.
class ISimpleNpcGoWindowViewModel : public ISimpleButtonGoWindowViewModel {
public:
    ~ISimpleNpcGoWindowViewModel() override = default;
    virtual const std::string& NpcName() const = 0;
};

}  // namespace Tundralis::UI

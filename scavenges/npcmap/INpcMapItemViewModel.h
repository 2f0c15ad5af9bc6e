#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"

namespace Tundralis::UI {

class INpcMapItemButtonViewModel;

// One NPC of the map: portrait, name and a button per role.
class INpcMapItemViewModel : public Brask::IDisposable {
public:
    using ButtonList = std::vector<std::shared_ptr<INpcMapItemButtonViewModel>>;

    virtual const std::string& NpcIcon() const = 0;
    virtual const std::string& NpcName() const = 0;
    virtual const ButtonList& Buttons() const = 0;
};

}  // namespace Tundralis::UI

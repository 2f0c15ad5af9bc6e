#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/IDisposable.h"

namespace Tundralis::UI {

class INpcMapItemViewModel;

// The NPC map: the entries with their unlock numbers, in the map's order, and the back tap.
class INpcMapWindowViewModel : public Brask::IDisposable {
public:
    using Items = std::vector<std::pair<int, std::shared_ptr<INpcMapItemViewModel>>>;

    virtual const Items& MapItems() const = 0;
    virtual void HandleBackButtonClick() = 0;
};

}  // namespace Tundralis::UI

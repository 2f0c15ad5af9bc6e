#pragma once

#include "upgrades/windows/BaseProgressableTypeViewModel.h"

namespace Tundralis {

// The dog bed's type view model: its button opens the companion's abilities.
class CompanionProgressableTypeViewModel final : public BaseProgressableTypeViewModel {
public:
    using BaseProgressableTypeViewModel::BaseProgressableTypeViewModel;

    // The abilities window for this progressable, through the holder's UI facade (none: nothing).
    void HandleAbilitiesButtonClick();
};

}  // namespace Tundralis

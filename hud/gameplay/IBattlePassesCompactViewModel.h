#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// The HUD's one button for both passes: a tap unfolds the two pass buttons
// (a second tap folds them); its mark shows while either pass has a stage
// to claim.
class IBattlePassesCompactViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<bool>& IsExpanded() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() = 0;
    virtual void HandleButtonClick() = 0;
};

}  // namespace Tundralis::UI

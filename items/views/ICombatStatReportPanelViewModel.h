#pragma once

#include <memory>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

class IStatViewModel;

// One stat's report on the combat stat panel: the value reported last, the
// value counted from, the stat's view and the end of the panel's animation.
class ICombatStatReportPanelViewModel : public Brask::IDisposable {
public:
    ~ICombatStatReportPanelViewModel() override = default;
    virtual Brask::Reactive::IReactiveProperty<int>& NewValue() = 0;
    virtual int PreviousValue() const = 0;
    virtual std::shared_ptr<IStatViewModel> CombatStatViewModel() const = 0;
    virtual void HandleAnimationCompleted() = 0;
};

}  // namespace Tundralis

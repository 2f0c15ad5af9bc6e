#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// What the running section of a progressable station shows: the icon, the
// share done and the time left; hidden, it stops refreshing them.
class IProgresableUpgradeProgressViewModel : public Brask::IDisposable {
public:
    virtual const std::string& Icon() const = 0;
    virtual Brask::Reactive::IReactiveProperty<float>* Progress() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() = 0;
    virtual void SetVisibility(bool isVisible) = 0;
};

}  // namespace Tundralis

#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// The badge over a delivery source: the delivery's progress while it runs, a
// completed mark once it is due, and the source's picture.
class ILootDeliveryCompactWindowViewModel : public Brask::IDisposable {
public:
    ~ILootDeliveryCompactWindowViewModel() override = default;
    virtual Brask::Reactive::IReactiveProperty<float>& Progress() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsInProgressStateVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() = 0;
    // Empty when the source's contact has no character picture.
    virtual const std::string& Icon() const = 0;
};

}  // namespace Tundralis

#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "items/ItemId.h"

namespace Tundralis {

// One item cell of passive income: the icon on its background and the amount so far.
class IIdleLootItemViewModel : public Brask::IDisposable {
public:
    ~IIdleLootItemViewModel() override = default;

    virtual Tundralis::ItemId ItemId() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& Background() const = 0;
    virtual Brask::Reactive::IReactiveProperty<int>& Amount() = 0;
    // An amount below 1 shows no number.
    virtual bool NoValueWhenAmountIsZero() const = 0;
};

}  // namespace Tundralis

#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Color.h"

namespace Tundralis {

// One item cell of the inventory windows and of every window that lists items.
// The observables are what the cell binds to; a static preview never changes them.
class IInventoryItemViewModel : public Brask::IDisposable {
public:
    ~IInventoryItemViewModel() override = default;

    virtual Brask::Reactive::IReactiveProperty<bool>* IsNew() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* Background() = 0;
    virtual Brask::Reactive::IReactiveProperty<Engine::Color>* TextBackgroundColor() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* Amount() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* Icon() = 0;
    virtual void HandleClick() = 0;
    // Undefined for a generic cell of a category.
    virtual ItemId PreviewItemId() const = 0;
    // The amount last shown.
    virtual int ItemCount() const = 0;
    void Dispose() override {}
};

}  // namespace Tundralis

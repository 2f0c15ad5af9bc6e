#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "platform/core/Color.h"

namespace Tundralis {

// One item cell of the inventory windows and of every window that lists items.
class IInventoryItemViewModel : public Brask::IDisposable {
public:
    ~IInventoryItemViewModel() override = default;

    virtual bool IsNew() const = 0;
    virtual const std::string& Background() const = 0;
    virtual Engine::Color TextBackgroundColor() const = 0;
    virtual const std::string& Amount() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual void HandleClick() = 0;
    virtual ItemId PreviewItemId() const = 0;
    virtual int ItemCount() const = 0;
    void Dispose() override {}
};

}  // namespace Tundralis

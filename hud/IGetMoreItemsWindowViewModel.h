#pragma once

#include "framework/IDisposable.h"

namespace Tundralis::UI {

// The get-more-items window's view model as the UI facade needs it.
class IGetMoreItemsWindowViewModel : public Brask::IDisposable {
public:
    ~IGetMoreItemsWindowViewModel() override = default;
    // None of the required items is still missing.
    virtual bool IsEmpty() const = 0;
};

}  // namespace Tundralis::UI

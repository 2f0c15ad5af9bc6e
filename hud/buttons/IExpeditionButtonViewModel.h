#pragma once

#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// The HUD's expedition button as its view binds it: whether an expedition
// segment is open to start (the active look) or already done.
class IExpeditionButtonViewModel {
public:
    virtual ~IExpeditionButtonViewModel() = default;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsActive() = 0;
};

}  // namespace Tundralis::UI

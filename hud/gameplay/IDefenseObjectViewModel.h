#pragma once

#include <string>

#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// The defended building's panel: its icon, its health bar and "NN/100".
class IDefenseObjectViewModel {
public:
    virtual ~IDefenseObjectViewModel() = default;
    // A sprite address; empty while no building is shown or it has no icon.
    virtual Brask::Reactive::IReactiveProperty<std::string>& Icon() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& HealthBarFillRatio() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& HealthLabelText() = 0;
};

}  // namespace Tundralis::UI

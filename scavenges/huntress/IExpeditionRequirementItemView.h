#pragma once

#include <functional>
#include <memory>

#include "scavenges/huntress/IExpeditionRequirementItemViewModel.h"

namespace Tundralis::Gameplay {

// A requirement line's view as other features' windows drive it (the huntress
// scavenge window's lines): bind it to a line and the callback its redraws
// call; binding shows it. ExpeditionRequirementItemView implements it.
class IExpeditionRequirementItemView {
public:
    virtual ~IExpeditionRequirementItemView() = default;
    virtual void Init(std::shared_ptr<IExpeditionRequirementItemViewModel> viewModel,
                      std::function<void()> onRequirementUpdated) = 0;
};

}  // namespace Tundralis::Gameplay

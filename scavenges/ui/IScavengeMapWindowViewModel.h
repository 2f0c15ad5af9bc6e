#pragma once

#include <memory>
#include <vector>

#include "framework/IDisposable.h"
#include "scavenges/ui/IScavengeMapLocationViewModel.h"

namespace Tundralis {

// The map of the places the player can send for resources.
class IScavengeMapWindowViewModel : public Brask::IDisposable {
public:
    ~IScavengeMapWindowViewModel() override = default;
    virtual const std::vector<std::shared_ptr<IScavengeMapLocationViewModel>>& LocationViewModels() const = 0;
    virtual void HandleBackButtonClick() = 0;
};

}  // namespace Tundralis

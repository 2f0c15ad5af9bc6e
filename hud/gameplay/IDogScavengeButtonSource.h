#pragma once

#include <memory>

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

class IDogScavengeButtonViewModel;

// Makes the HUD's dog button view model (the dog's scavenge model implements it).
class IDogScavengeButtonSource {
public:
    virtual ~IDogScavengeButtonSource() = default;
    virtual std::unique_ptr<IDogScavengeButtonViewModel> CreateDogScavengeButtonViewModel(IModelsHolder& models,
                                                                                          bool showHintOnOpen) = 0;
};

}  // namespace Tundralis::UI

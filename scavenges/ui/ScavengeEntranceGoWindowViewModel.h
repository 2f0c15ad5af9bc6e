#pragma once

#include <string>

#include "hud/ScavengeType.h"
#include "scavenges/ui/IScavengeEntranceGoWindowViewModel.h"

namespace Tundralis {

class IModelsHolder;

// The prompt's view model: the picture and title of the level the story
// offers now; entering opens the entrance window on top for the same type.
class ScavengeEntranceGoWindowViewModel final : public IScavengeEntranceGoWindowViewModel {
public:
    ScavengeEntranceGoWindowViewModel(ScavengeType scavengeType, IModelsHolder& models);

    const std::string& Icon() const override { return _icon; }
    const std::string& TitleText() const override { return _titleText; }
    void HandleEnterButtonClick() override;

private:
    ScavengeType _scavengeType;
    IModelsHolder& _models;
    std::string _icon;
    std::string _titleText;
};

}  // namespace Tundralis

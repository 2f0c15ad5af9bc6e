#pragma once

#include <functional>
#include <utility>

#include "expeditions/ui/IExpeditionEntranceGoWindowViewModel.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

// The entrance prompt: entering opens the navigation window on top (unless
// one is open) and hands it the entrance's callback for the start.
class ExpeditionEntranceGoWindowViewModel final : public IExpeditionEntranceGoWindowViewModel {
public:
    ExpeditionEntranceGoWindowViewModel(IModelsHolder& models, std::function<void()> onBeforeEnter)
        : _models(models), _onBeforeEnter(std::move(onBeforeEnter)) {}

    void HandleEnterButtonClick() override;

private:
    IModelsHolder& _models;
    std::function<void()> _onBeforeEnter;
};

}  // namespace Tundralis::Gameplay

/*
 * Holds one stage's display state as reactive properties, which views read through the interface
 * and only Refresh and the constructor write. It subscribes to nothing itself, so its values stay
 * as they are until its holder calls Refresh.
 */
#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "passes/ui/IPassStageRowViewModel.h"

namespace Tundralis {
class PassModelBase;
}

namespace Tundralis::UI {

// A stage's row over its pass; the window's model refreshes it.
class PassStageRowViewModel final : public IPassStageRowViewModel {
public:
    PassStageRowViewModel(PassModelBase& pass, int stage);

    Brask::Reactive::IReactiveProperty<std::string>& StageText() override { return _stageText; }
    Brask::Reactive::IReactiveProperty<std::string>& RequirementText() override { return _requirementText; }
    Brask::Reactive::IReactiveProperty<bool>& IsReached() override { return _isReached; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() override { return _isClaimAvailable; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimed() override { return _isClaimed; }
    void Claim() override;
    void Refresh();

private:
    // Not owned: the pass must outlive the row, since both Claim and Refresh use it.
    PassModelBase& _pass;
    // Zero-based, and fixed for the row's life; the text shows it plus one, so 1 reads "Stage 2".
    int _stage;
    Brask::Reactive::ReactiveProperty<std::string> _stageText;
    Brask::Reactive::ReactiveProperty<std::string> _requirementText;
    Brask::Reactive::ReactiveProperty<bool> _isReached;
    Brask::Reactive::ReactiveProperty<bool> _isClaimAvailable;
    Brask::Reactive::ReactiveProperty<bool> _isClaimed;
};

}  // namespace Tundralis::UI

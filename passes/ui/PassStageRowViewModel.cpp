/*
 * Works out one stage's texts and flags from the pass and its settings, looking across the tiers.
 * Refresh recomputes them all from scratch, and Claim asks the pass again instead of relying on
 * the flags last shown.
 */
#include "passes/ui/PassStageRowViewModel.h"

#include "passes/BattlePass.h"
#include "passes/BattlePassSettings.h"
#include "passes/PassModelBase.h"

namespace Tundralis::UI {

PassStageRowViewModel::PassStageRowViewModel(PassModelBase& pass, int stage) : _pass(pass), _stage(stage) {
    _stageText.SetValue("Stage " + std::to_string(stage + 1));
    Refresh();
}

void PassStageRowViewModel::Claim() {
    const BattlePassSettings* settings = _pass.Settings();
    if (settings == nullptr) return;
    // Tiers are tried in index order and the loop ends at the first that can be claimed, so one
    // call claims at most one tier.
    for (size_t tier = 0; tier < settings->tiers.size(); ++tier)
        if (_pass.CanClaimStage(static_cast<int>(tier), _stage)) {
            _pass.TryClaimStage(static_cast<int>(tier), _stage);
            return;
        }
}

void PassStageRowViewModel::Refresh() {
    const BattlePassSettings* settings = _pass.Settings();
    // -1 marks a missing requirement and shows as an empty text, while a requirement of 0 still
    // shows "0".
    const int requirement = settings != nullptr ? settings->TokensToReachStage(_stage) : -1;
    _requirementText.SetValue(requirement >= 0 ? std::to_string(requirement) : std::string());
    const auto& current = _pass.CurrentPass();
    // The stage counts from 0: with 3 stages reached, stages 0, 1 and 2 pass and stage 3 does not.
    _isReached.SetValue(current.has_value() && _stage < _pass.ReachedStages());
    bool available = false;
    // Starts true when there is a pass with settings; a single open tier with the stage unclaimed
    // turns it false.
    bool claimed = current.has_value() && settings != nullptr;
    if (settings != nullptr)
        for (size_t tier = 0; tier < settings->tiers.size(); ++tier) {
            const int index = static_cast<int>(tier);
            // A tier with fewer stages than this one neither offers a claim nor holds back the
            // claimed mark.
            if (_stage >= static_cast<int>(settings->tiers[tier].stages.size())) continue;
            available = available || _pass.CanClaimStage(index, _stage);
            // A shut paid tier does not keep the stage open.
            const bool open = index == 0 || _pass.IsPaidTierBought();
            if (open && current && !current->IsClaimed(index, _stage)) claimed = false;
        }
    _isClaimAvailable.SetValue(available);
    _isClaimed.SetValue(claimed);
}

}  // namespace Tundralis::UI

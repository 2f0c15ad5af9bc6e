/*
 * Describes the skip offer for a progressable's upgrade and the small provider that reports when
 * the upgrade ends. Both hold the progressable's id and the interface rather than a record, so
 * nothing here points at a record after it is claimed. The advert and gem seconds are stored in
 * the offer, while the done time is looked up afresh.
 */
#pragma once

#include "crafting/ICompletionTimeProvider.h"
#include "tasks/kinds/IUpgradingProgressable.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

namespace Tundralis {

// A progressable's upgrade done time, looked up on each call (0 once claimed).
class ProgressableSkipCompletionTime final : public ICompletionTimeProvider {
public:
    ProgressableSkipCompletionTime(const IProgressableUpgradeSkips& progressables, ProgressableId id)
        : _progressables(progressables), _id(id) {}
    std::int64_t GetCompletionTimeStamp() const override {
        const IUpgradingProgressable* record = _progressables.GetUpgradingProgressable(_id);
        return record != nullptr ? record->DoneTime() : 0;
    }

private:
    const IProgressableUpgradeSkips& _progressables;
    ProgressableId _id;
};

// The offer over a progressable's running upgrade.
class SkipProgressableUpgradeTimeViewModel final : public SkipTimeViewModelBase {
public:
    SkipProgressableUpgradeTimeViewModel(SkipTimeOfferContext context, ProgressableId id,
                                         IProgressableUpgradeSkips& progressables);

    std::string AdPlacement() const override { return "rew_SkipProgressableUpgradeTime"; }
    std::int64_t TimeToSkipForAd() const override { return _forAd; }
    std::int64_t TimeToSkipForGems() const override { return _forGems; }
    void SkipTime(std::int64_t secondsToSkip, bool withAds) override;

private:
    ProgressableSkipCompletionTime _provider;
    ProgressableId _id;
    // Non-const, unlike the provider's reference, and it must outlive the offer.
    IProgressableUpgradeSkips& _progressables;
    std::int64_t _forAd = 0;
    std::int64_t _forGems = 0;
};

}  // namespace Tundralis

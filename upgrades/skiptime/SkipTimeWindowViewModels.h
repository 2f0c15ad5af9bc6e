#pragma once

#include <functional>

#include "crafting/WorkshopId.h"
#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "framework/SerializableGuid.h"
#include "tasks/kinds/IUpgradingProgressable.h"
#include "upgrades/skiptime/SkipTimeWindowViewModelBase.h"

namespace Tundralis {

class CraftModel;
class IdleLootModel;
class LootDeliveryGeneratorModel;

// A workshop's craft: the offer is built even without a record; hides once the craft is done.
class SkipCraftTimeWindowViewModel final : public SkipTimeWindowViewModelBase {
public:
    SkipCraftTimeWindowViewModel(SkipTimeOfferContext context, std::function<void()> hideWindow, WorkshopId workshop,
                                 CraftModel& crafts);

protected:
    std::int64_t DoneTime() const override;
    double TotalDuration() const override { return _total; }
    bool ShouldHide() const override;

private:
    WorkshopId _workshop;
    CraftModel& _crafts;
    double _total = 0.0;
};

// An idle-loot group's cycle; hides once the bar is full.
class SkipIdleLootTimeWindowViewModel final : public SkipTimeWindowViewModelBase {
public:
    SkipIdleLootTimeWindowViewModel(SkipTimeOfferContext context, std::function<void()> hideWindow,
                                    IdleLootGeneratorGroupId group, IdleLootModel& idleLoot);

protected:
    std::int64_t DoneTime() const override;
    double TotalDuration() const override { return _total; }
    bool ShouldHide() const override { return ProgressValue() >= 1.0f; }

private:
    IdleLootGeneratorGroupId _group;
    IdleLootModel& _idleLoot;
    double _total = 0.0;
};

// A source's delivery, over its duration as scaled at the start; hides once the bar is full.
class SkipLootDeliveryTimeWindowViewModel final : public SkipTimeWindowViewModelBase {
public:
    SkipLootDeliveryTimeWindowViewModel(SkipTimeOfferContext context, std::function<void()> hideWindow,
                                        SerializableGuid source, LootDeliveryGeneratorModel& deliveries);

protected:
    std::int64_t DoneTime() const override;
    double TotalDuration() const override { return _total; }
    bool ShouldHide() const override { return ProgressValue() >= 1.0f; }

private:
    SerializableGuid _source;
    LootDeliveryGeneratorModel& _deliveries;
    double _total = 0.0;
};

// A progressable's upgrade over its level's duration; hides once the upgrade is done.
class SkipProgressableUpgradeTimeWindowViewModel final : public SkipTimeWindowViewModelBase {
public:
    SkipProgressableUpgradeTimeWindowViewModel(SkipTimeOfferContext context, std::function<void()> hideWindow,
                                               ProgressableId id, IProgressableUpgradeSkips& progressables);

protected:
    std::int64_t DoneTime() const override;
    double TotalDuration() const override { return _total; }
    bool ShouldHide() const override;

private:
    ProgressableId _id;
    IProgressableUpgradeSkips& _progressables;
    double _total = 0.0;
};

}  // namespace Tundralis

#pragma once

#include <memory>
#include <string>

#include "crafting/idleloot/IIdleLootWindowItemViewModelBase.h"
#include "framework/Guid.h"
#include "framework/SerializableGuid.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "scavenges/huntress/HuntressScavengeWindowContext.h"

namespace Tundralis {

class HuntressScavengeModel;

// The loot-hunt entry of the huntress scavenge window: "LOOT HUNT No.{0}" with
// the current event's number and a cell per item the hunt brings (the running
// delivery's items, else what the event collects), rebuilt when she prepares
// a new event.
class HuntressIdleLootWindowItemViewModel final : public IIdleLootWindowItemViewModelBase {
public:
    static constexpr const char* TitleFormat = "LOOT HUNT No.{0}";

    HuntressIdleLootWindowItemViewModel(const HuntressScavengeWindowContext& context, HuntressScavengeModel& huntress,
                                        SerializableGuid source);
    ~HuntressIdleLootWindowItemViewModel() override;

    Brask::Reactive::IReactiveProperty<std::string>& TitleText() override { return _titleText; }
    Brask::Reactive::IReactiveListProperty<std::shared_ptr<IIdleLootItemViewModel>>& ItemViewModels() override {
        return _itemViewModels;
    }
    void Dispose() override;

private:
    void Redraw(const Brask::Guid& eventId);

    HuntressScavengeWindowContext _context;
    HuntressScavengeModel& _huntress;
    SerializableGuid _source;
    Brask::Reactive::ReactiveProperty<std::string> _titleText;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<IIdleLootItemViewModel>> _itemViewModels;
    Engine::Subscription _newEvent;
};

}  // namespace Tundralis

/*
 * Turns the huntress's current scavenge event into a title and a list of item cells. The
 * constructor draws once for the current event and then subscribes, so each newly prepared event
 * rebuilds both through Redraw. Items come from the delivery model's running generation when it
 * has amounts, otherwise from the event itself. The huntress is held by reference and must outlive
 * this object.
 */
#include "scavenges/huntress/HuntressIdleLootWindowItemViewModel.h"

#include <utility>
#include <vector>

#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "crafting/idleloot/LootDeliveryItemViewModel.h"
#include "framework/TextFormat.h"
#include "scavenges/huntress/HuntressScavengeEvent.h"
#include "scavenges/huntress/HuntressScavengeModel.h"
#include "scavenges/huntress/HuntressScavengesData.h"

namespace Tundralis {

HuntressIdleLootWindowItemViewModel::HuntressIdleLootWindowItemViewModel(const HuntressScavengeWindowContext& context,
                                                                         HuntressScavengeModel& huntress,
                                                                         SerializableGuid source)
    : _context(context), _huntress(huntress), _source(std::move(source)) {
    Redraw(_huntress.CurrentScavengeEventId());
    // The handler captures this, so the subscription must end before the object does; the
    // destructor sees to that through Dispose.
    _newEvent = Engine::Subscription(_huntress.OnNewScavengeEventPrepared, [this](const Brask::Guid& id) { Redraw(id); });
}

HuntressIdleLootWindowItemViewModel::~HuntressIdleLootWindowItemViewModel() { Dispose(); }

void HuntressIdleLootWindowItemViewModel::Redraw(const Brask::Guid& eventId) {
    const HuntressScavengesData* events = _huntress.ScavengesData();
    const HuntressScavengeEvent* event = events != nullptr ? events->GetScavengeEventById(eventId) : nullptr;
    const int index = events != nullptr ? events->GetScavengeEventIdxById(eventId) : -1;
    // The index counts from zero and the title from one: index 0 shows "LOOT HUNT No.1". Without
    // events data the index is -1 and the title shows No.0.
    _titleText.SetValue(Brask::TextFormat::Format(TitleFormat, index + 1));

    std::vector<ItemId> shown;
    LootDeliveryGeneratorModel* deliveries = _context.deliveries;
    const LootDeliveryGeneratorModel::Amounts* generated =
        deliveries != nullptr && deliveries->HasActiveGeneration(_source) ? deliveries->GetCurrentGeneratedAmounts(_source)
                                                                          : nullptr;
    // An empty set of generated amounts counts as none, so the event's own resources are shown
    // instead.
    if (generated != nullptr && !generated->empty()) {
        for (const auto& entry : *generated) shown.push_back(entry.first);
    } else if (event != nullptr) {
        for (const ItemTypeAmountPair& pair : event->ResourcesToCollect()) shown.push_back(pair.Id());
    }
    std::vector<std::shared_ptr<IIdleLootItemViewModel>> cells;
    // Each cell takes the delivery model by reference, so without one no cells can be made and the
    // list is updated to empty.
    if (deliveries != nullptr)
        for (ItemId item : shown)
            cells.push_back(std::make_shared<LootDeliveryItemViewModel>(item, _source, _context.items, _context.backgrounds,
                                                                        *deliveries));
    _itemViewModels.UpdateContent(cells);
}

// Assigning an empty subscription drops the old one, so calling this again, as the destructor
// does, has no further effect. The title and cells keep their last content.
void HuntressIdleLootWindowItemViewModel::Dispose() { _newEvent = Engine::Subscription(); }

}  // namespace Tundralis

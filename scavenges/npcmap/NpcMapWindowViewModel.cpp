/*
 * Builds the NPC map's entries in the constructor and closes the window on a back click. Crafter
 * groups go through Insert, which keeps them sorted by unlock number, and delivery contacts are
 * appended after them. Dispose passes on to the items and turns later back clicks into no-ops.
 */
#include "scavenges/npcmap/NpcMapWindowViewModel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "crafting/CraftSettings.h"
#include "crafting/CraftersGroupSettings.h"
#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/LootDeliverySettings.h"
#include "scavenges/npcmap/NpcMapItemViewModel.h"
#include "scavenges/npcmap/NpcMapWindow.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

const std::set<CraftersGroupId>& NpcMapWindowViewModel::IgnoredGroups() {
    static const std::set<CraftersGroupId> ignored = {CraftersGroupId::Thermosuit};
    return ignored;
}

NpcMapWindowViewModel::NpcMapWindowViewModel(const NpcMapContext& context) : _c(context) {
    if (_c.recipes != nullptr)
        for (const auto& [id, group] : _c.recipes->CraftersGroups()) {
            if (group == nullptr || IgnoredGroups().count(id) != 0) continue;
            if (!_c.IsListed(group->TaskToUnlock())) continue;
            Insert(_c.UnlockNumber(group->TaskToUnlock()), std::make_shared<NpcMapItemViewModel>(_c, *group));
        }
    if (_c.deliverySettings != nullptr)
        for (const LootDeliveryContactSettings& contact : _c.deliverySettings->Contacts()) {
            // A contact whose source is not in this scene is left out.
            if (SceneObjectsRegistry::GetInterfaceGuidOwner<ILootDeliverable>(contact.deliverableId.Value.value_or(""), true) ==
                nullptr)
                continue;
            if (!_c.IsListed(contact.TaskToUnlock())) continue;
            // Appended without sorting, so a contact with number 1 still follows a group with
            // number 9. This loop has to stay after the groups, because Insert expects ascending
            // numbers.
            _mapItems.emplace_back(_c.UnlockNumber(contact.TaskToUnlock()),
                                   std::make_shared<NpcMapDeliveryItemViewModel>(_c, contact));
        }
}

// With 2, 5, 5 stored, another 5 goes to index 1 and a 7 finds no match and goes to the end.
void NpcMapWindowViewModel::Insert(int unlockNumber, std::shared_ptr<INpcMapItemViewModel> item) {
    // Before the first entry whose number is at least this one's.
    auto at = std::find_if(_mapItems.begin(), _mapItems.end(),
                           [unlockNumber](const auto& entry) { return entry.first >= unlockNumber; });
    _mapItems.emplace(at, unlockNumber, std::move(item));
}

void NpcMapWindowViewModel::HandleBackButtonClick() {
    if (!_disposed && _c.ui != nullptr) _c.ui->HideWindow<NpcMapWindow>();
}

void NpcMapWindowViewModel::Dispose() {
    // The destructor calls Dispose too, so the flag keeps the items from being disposed twice.
    if (_disposed) return;
    _disposed = true;
    for (const auto& [number, item] : _mapItems) item->Dispose();
}

}  // namespace Tundralis::UI

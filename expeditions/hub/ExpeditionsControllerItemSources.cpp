/*
 * Finds the entrance to show for an item that the chosen segment gives as a reward, and shows or
 * hides a notice attached to a vehicle. The reward lookup depends on the segment data that the
 * controller has preloaded, while the notice needs the UI and a vehicle with a UI owner. When one
 * of these is absent, the methods return null or do nothing.
 */
#include <memory>

#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/goals/ExpeditionSegmentInfoData.h"
#include "expeditions/goals/SimpleExpeditionReward.h"
#include "expeditions/hub/ExpeditionEntrance.h"
#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "expeditions/ui/ExpeditionNotificationWindow.h"
#include "expeditions/ui/ExpeditionNotificationWindowViewModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/facade/UIModel.h"

// What the item source asks of the expeditions: where a segment reward is had, and the vehicle's notice.
namespace Tundralis::Gameplay {

ICameraFocusable* ExpeditionsControllerModel::FindSegmentRewardEntrance(ItemId item) const {
    const ExpeditionSegmentInfoData* info = InfoData();
    // No segment data is loaded, so its rewards are unknown.
    if (info == nullptr) return nullptr;
    for (const auto& reward : info->SegmentRewards()) {
        const auto* simple = dynamic_cast<const SimpleExpeditionReward*>(reward.get());
        // Only simple rewards carry an item id to compare; other kinds, and null entries, fail the
        // cast and are skipped.
        if (simple == nullptr || simple->RewardId() != item) continue;
        // The first match decides: without an entrance here there is nothing to show.
        const std::vector<ExpeditionEntrance*> entrances = SceneObjectsRegistry::GetAllGuidOwners<ExpeditionEntrance>();
        return entrances.empty() ? nullptr : entrances.front();
    }
    return nullptr;
}

void ExpeditionsControllerModel::ShowVehicleNotice(Engine::Component& vehicle, const std::string& title,
                                                   const std::string& description) {
    auto* drive = dynamic_cast<DriveVehicle*>(&vehicle);
    // A component that is no DriveVehicle fails the cast, and one without a UI owner has nothing
    // to attach the window to.
    if (_c.ui == nullptr || drive == nullptr || drive->UIOwner() == nullptr) return;
    auto viewModel = std::make_shared<ExpeditionNotificationWindowViewModel>(title, description);
    // The callback holds its own share of the view model, which keeps it alive until the window is
    // ready.
    _c.ui->ShowWorldWindow<ExpeditionNotificationWindow>(drive->UIOwner(), [viewModel](ExpeditionNotificationWindow* window) {
        if (window != nullptr) window->Init(viewModel);
    });
}

void ExpeditionsControllerModel::HideVehicleNotice(Engine::Component& vehicle) {
    auto* drive = dynamic_cast<DriveVehicle*>(&vehicle);
    Brask::UICore::UIOwner* owner = drive != nullptr ? drive->UIOwner() : nullptr;
    if (_c.ui == nullptr || owner == nullptr) return;
    // Hiding is asked for only when the notice is up, so this may be called without a matching
    // ShowVehicleNotice.
    if (_c.ui->WorldObjectHasWindow<ExpeditionNotificationWindow>(owner))
        _c.ui->HideWorldWindow<ExpeditionNotificationWindow>(owner);
}

}  // namespace Tundralis::Gameplay

/*
 * Declares a resource line's view model, whose state follows from three amounts: required by the
 * requirement, reserved in the cargo and owned in the inventory. The line is met once reserved
 * reaches required, and an add click raises reserved as far as owned allows.
 */
#pragma once

#include <cstdint>
#include <string>

#include "expeditions/goals/ExpeditionResourceRequirement.h"
#include "expeditions/ui/ExpeditionRequirementViewModelBase.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IItemSource;
class IModelsHolder;
class InventoryModel;
class ItemSettings;
class SettingsModel;
}  // namespace Tundralis
namespace Tundralis::UI {
class FlyingResourcesFacadeModel;
class UIFacadeModel;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay {

class ExpeditionsCargoModel;

// The line through which resources go into the segment's cargo: "reserved/required".
class ExpeditionResourceRequirementViewModel final
    : public ExpeditionRequirementViewModelBase<ExpeditionResourceRequirement> {
public:
    static constexpr const char* AdPlacement = "rew_GetRes_Expedition_Popup";
    // Limits the icons in a flight, not the amount: adding 25 items still reserves 25.
    static constexpr int MaxFlyingIcons = 10;

    ExpeditionResourceRequirementViewModel(IModelsHolder* models, ExpeditionsControllerModelData* data,
                                           const ExpeditionRequirement* requirement);
    ~ExpeditionResourceRequirementViewModel() override;

    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    // More than enough also counts as met, and a required amount of 0 is met from the start.
    bool IsRequirementMet() const override { return CurrentValueSet() >= Required(); }
    bool IsAddable() const override { return true; }
    // Does not look at the cargo; the view hides the add button by IsRequirementMet once enough is
    // reserved.
    bool CanBeAdded() const override { return Required() >= 1 && Owned() > 0; }
    bool IsUpdatable() const override;
    void HandleActionButtonClick(UI::IResourcesFlightDestination* destination) override;
    void HandleSearchButtonClick() override;
    void Dispose() override;

    ItemId GetItemId() const;
    // Required minus what is in the cargo already.
    std::int32_t NotAppliedItemsCount() const { return Required() - CurrentValueSet(); }
    // What is in the cargo already.
    std::int32_t CurrentValueSet() const;

private:
    std::int32_t Required() const;
    std::int32_t Owned() const;

    ExpeditionsCargoModel* _cargo = nullptr;
    // Stays null when the item settings are not found; the name and icon are then empty strings.
    const ItemSettings* _item = nullptr;
    InventoryModel* _inventory = nullptr;
    UI::FlyingResourcesFacadeModel* _flying = nullptr;
    IItemSource* _itemSource = nullptr;
    UI::UIFacadeModel* _facade = nullptr;
    // Its callback holds this object, so Dispose must reset it before the object is gone.
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis::Gameplay

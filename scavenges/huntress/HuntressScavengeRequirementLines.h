/*
 * Gives each kind of huntress requirement its own line view model, which overrides name,
 * description, icon and met state over the typed requirement kept by the base. The combat stat,
 * gathering tool, progressable and upgradable object lines sit on a shared template that owns the
 * search click and asks the line, through two hooks, what to show and whether the remote switch
 * counts. The resource line derives from the base directly, because it also takes items from the
 * player and handles its own search. The constructors share one parameter list, in the order of
 * `HuntressLineArguments`.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "items/GatheringToolType.h"
#include "items/ItemId.h"
#include "items/inventory/CombatStat.h"
#include "items/inventory/CombatStatReader.h"
#include "platform/core/Event.h"
#include "player/gathering/GatheringToolReader.h"
#include "scavenges/huntress/HuntressScavengeRequirementViewModelBase.h"
#include "tasks/expedition_tasks/IExpeditionUpgradableObjectRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"

namespace Tundralis {

class IItemSource;
class IProgressableLevels;
class IProgressableUpgradeSettings;
class IUpgradableObjectData;
class InventoryModel;
class ItemSourceModel;
class ItemSettings;
// Declared with its underlying type, which makes the enum complete enough to use as a template
// argument without its header. The definition must keep the same `: int`.
enum class ProgressableId : int;
namespace Gameplay {
class ICameraFocusable;
}  // namespace Gameplay
namespace UI {
class FlyingResourcesFacadeModel;
class UIFacadeModel;
}  // namespace UI

using HuntressLineArguments = std::tuple<IModelsHolder*, SerializableGuid, HuntressScavengeModelData*,
                                         const Gameplay::Expeditions::IExpeditionRequirement*>;

// Every line but the resource line: its search turns the camera to one scene
// object (the crafter, the workshop or the object itself) through the item
// source, when the remote `GoToObjectOnFix` lets it.
template <typename T>
class HuntressScavengeSceneRequirementViewModel : public HuntressScavengeRequirementViewModelBase<T> {
public:
    // The requirement arrives as the general interface and the base casts it to T with
    // `dynamic_cast`. A null requirement or one of another kind leaves `Requirement()` null, so
    // code in a line has to check it before reading a value.
    HuntressScavengeSceneRequirementViewModel(IModelsHolder* models, SerializableGuid eventId, HuntressScavengeModelData* data,
                                              const Gameplay::Expeditions::IExpeditionRequirement* requirement);
    // Final, so a line changes its search only through `SearchTarget` and
    // `SearchFollowsGoToObjectOnFix`, and the rule about the remote switch stays in one place.
    void HandleSearchButtonClick() final;
    // Lets go of the pointer without deleting it, as the model is not owned here. An override in a
    // line replaces this body, so it has to call this one for the pointer to be cleared.
    void Dispose() override { _itemSource = nullptr; }

protected:
    // The object the search shows; none shows nothing.
    virtual Gameplay::ICameraFocusable* SearchTarget() const = 0;
    // False for a line whose object is shown whatever the remote switch says.
    virtual bool SearchFollowsGoToObjectOnFix() const { return true; }

private:
    // Null before the constructor sets it and again after `Dispose`, so a search has to allow for
    // null.
    ItemSourceModel* _itemSource = nullptr;
};

// A combat stat at a value at least; its search finds the crafter that raises it.
class HuntressScavengeCombatStatRequirementViewModel final
    : public HuntressScavengeSceneRequirementViewModel<Gameplay::Expeditions::IRequirementWithValue<CombatStat>> {
public:
    HuntressScavengeCombatStatRequirementViewModel(IModelsHolder* models, SerializableGuid eventId,
                                                   HuntressScavengeModelData* data,
                                                   const Gameplay::Expeditions::IExpeditionRequirement* requirement);
    // The three texts are returned by value, so a caller may keep them after the line is disposed.
    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    Gameplay::ICameraFocusable* SearchTarget() const override;
    // The only scene line that opts out of the switch: the crafter is shown even when
    // `GoToObjectOnFix` is off. The tool, progressable and upgradable object lines keep the
    // default and follow it.
    bool SearchFollowsGoToObjectOnFix() const override { return false; }

    // Held by value, which is why its header is included above while the types used through
    // pointers are only forward declared.
    CombatStatReader _stat;
};

// A gathering tool at a level at least.
class HuntressScavengeGatherToolLevelRequirementViewModel final
    : public HuntressScavengeSceneRequirementViewModel<Gameplay::Expeditions::IRequirementWithValue<GatheringToolType>> {
public:
    HuntressScavengeGatherToolLevelRequirementViewModel(IModelsHolder* models, SerializableGuid eventId,
                                                        HuntressScavengeModelData* data,
                                                        const Gameplay::Expeditions::IExpeditionRequirement* requirement);
    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    // Private here although protected in the template: the call comes through the base's virtual
    // function, so nothing outside needs to reach it.
    Gameplay::ICameraFocusable* SearchTarget() const override;

    Gameplay::GatheringToolReader _tool;
};

// A progressable at a level at least.
class HuntressScavengeProgressableObjectRequirementViewModel final
    : public HuntressScavengeSceneRequirementViewModel<Gameplay::Expeditions::IRequirementWithValue<ProgressableId>> {
public:
    HuntressScavengeProgressableObjectRequirementViewModel(IModelsHolder* models, SerializableGuid eventId,
                                                           HuntressScavengeModelData* data,
                                                           const Gameplay::Expeditions::IExpeditionRequirement* requirement);
    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    Gameplay::ICameraFocusable* SearchTarget() const override;

    IProgressableLevels* _progressables = nullptr;
    // Const, as the line only reads the upgrade settings; the levels next to it are reached
    // through a separate pointer.
    const IProgressableUpgradeSettings* _settings = nullptr;
};

// Resources handed over to the current event: "handed/required".
class HuntressScavengeResourceRequirementViewModel final
    : public HuntressScavengeRequirementViewModelBase<Gameplay::Expeditions::IRequirementWithValue<ItemId>> {
public:
    static constexpr const char* AdPlacement = "rew_GetRes_Expedition_Popup";
    static constexpr const char* ApplySource = "HuntressApplyResourceRequirements";
    static constexpr int MaxFlyingIcons = 10;

    HuntressScavengeResourceRequirementViewModel(IModelsHolder* models, SerializableGuid eventId,
                                                 HuntressScavengeModelData* data,
                                                 const Gameplay::Expeditions::IExpeditionRequirement* requirement);
    ~HuntressScavengeResourceRequirementViewModel() override;

    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    // Met at the exact amount: with 5 required, 4 handed over is not enough and 5 is. A required
    // count of 0 is met with nothing handed over.
    bool IsRequirementMet() const override { return AppliedCount() >= Required(); }
    bool IsAddable() const override { return true; }
    // Owning part of the amount is enough: 5 required and 2 owned gives true, while 0 required
    // gives false whatever is owned. The count already handed over plays no part here;
    // `IsRequirementMet` answers for that.
    bool CanBeAdded() const override { return Required() >= 1 && Owned() > 0; }
    // Looks at the owned count alone, so 0 required with 3 owned is true here and false in
    // `CanBeAdded`.
    bool IsUpdatable() const override { return Owned() > 0; }
    void HandleActionButtonClick(UI::IResourcesFlightDestination* destination) override;
    // Overrides the search itself, as this line has no scene template beneath it and so neither of
    // the two search hooks.
    void HandleSearchButtonClick() override;
    void Dispose() override;

    ItemId GetItemId() const;
    // Handed over to the current event already.
    int AppliedCount() const;
    // With 10 required and 4 handed over this is 6. It is 0 or less exactly when
    // `IsRequirementMet` is true, so a caller using it as an amount should check that it is
    // positive.
    int NotAppliedItemsCount() const { return Required() - AppliedCount(); }

private:
    // The class stores neither the required, the owned nor the handed-over count. The inline tests
    // above ask for them on every call, so their answers follow the current state and not the
    // state at construction.
    int Required() const;
    int Owned() const;

    InventoryModel* _inventory = nullptr;
    const ItemSettings* _item = nullptr;
    UI::FlyingResourcesFacadeModel* _flying = nullptr;
    IItemSource* _itemSourceService = nullptr;
    UI::UIFacadeModel* _facade = nullptr;
    // Kept as a member so that the callback is tied to this line's life. Being declared last, it
    // is destroyed before the pointers above it.
    Engine::Subscription _itemChanged;
};

// An upgradable base object at its last level: "0/1" until then, "1/1".
class HuntressScavengeUpgradableObjectRequirementViewModel final
    : public HuntressScavengeSceneRequirementViewModel<Gameplay::Expeditions::IExpeditionUpgradableObjectRequirement> {
public:
    // Typed on its own requirement interface, unlike the other lines, which all read an
    // `IRequirementWithValue`.
    HuntressScavengeUpgradableObjectRequirementViewModel(IModelsHolder* models, SerializableGuid eventId,
                                                         HuntressScavengeModelData* data,
                                                         const Gameplay::Expeditions::IExpeditionRequirement* requirement);
    std::string RequirementName() const override;
    std::string RequirementDescription() const override;
    std::string RequirementIcon() const override;
    bool IsRequirementMet() const override;
    void Dispose() override;

private:
    Gameplay::ICameraFocusable* SearchTarget() const override;

    IUpgradableObjectData* _object = nullptr;
};

}  // namespace Tundralis

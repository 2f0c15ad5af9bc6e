/*
 * Turns the requirements of a scavenge event into lines with a name, a text and an icon, tells
 * whether they are met, and answers clicks on them. The constructors look up the models a line
 * needs, and the getters allow for missing ones. Four kinds of line share a search click that
 * moves the camera to the object their SearchTarget finds. The resource line instead asks for the
 * item's source, and its action click moves items from the inventory to the current event in
 * HuntressScavengeModelData while that event is in Preparation. Dispose lets go of what the
 * constructor looked up.
 */
#include "scavenges/huntress/HuntressScavengeRequirementLines.h"

#include <algorithm>

#include "crafting/ICameraFocusable.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/IWorkshopAvailability.h"
#include "crafting/Workshop.h"
#include "crafting/idleloot/IProgressableLevels.h"
#include "framework/TextFormat.h"
#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "items/ItemTypeAmountPair.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "tasks/IExpeditionCrafterRequirement.h"
#include "tasks/IItemSource.h"
#include "tasks/IProgressableUpgradeSettings.h"
#include "tasks/IProgressableWorkshop.h"

namespace Tundralis {

namespace {

// A missing requirement gives 0, so a line can still build its text. The IsRequirementMet methods
// that compare against the value test for null themselves, since a plain comparison with 0 could
// count a missing requirement as met.
template <typename Requirement>
int HuntressLineValue(const Requirement* requirement) {
    return requirement != nullptr ? requirement->Value() : 0;
}

// Null when there is no holder, so a caller has to test the result or hand it to something that
// takes a null.
const SettingsModel* HuntressLineSettings(IModelsHolder* models) {
    return models != nullptr ? UI::FindHolderModel<SettingsModel>(*models) : nullptr;
}

}  // namespace

// ---- the lines that show a scene object ----

template <typename T>
HuntressScavengeSceneRequirementViewModel<T>::HuntressScavengeSceneRequirementViewModel(
    IModelsHolder* models, SerializableGuid eventId, HuntressScavengeModelData* data,
    const Gameplay::Expeditions::IExpeditionRequirement* requirement)
    : HuntressScavengeRequirementViewModelBase<T>(models, std::move(eventId), data, requirement) {
    if (models != nullptr) _itemSource = UI::FindHolderModel<ItemSourceModel>(*models);
}

// The shared click of the lines tied to a scene object. The line supplies its target through
// SearchTarget and tells through SearchFollowsGoToObjectOnFix whether the remote switch
// GoToObjectOnFix applies to it; a line that does not follow the switch searches even while it is
// off. The target is looked up at the click, so the object need not be in the scene when the line
// is built.
template <typename T>
void HuntressScavengeSceneRequirementViewModel<T>::HandleSearchButtonClick() {
    if (_itemSource == nullptr || (SearchFollowsGoToObjectOnFix() && !GeneralRemoteSettings().GoToObjectOnFix())) return;
    // Focusing on none does nothing.
    _itemSource->FocusCameraOnObject(SearchTarget(), nullptr);
}

// The template's member bodies are in this source file, so other sources can link only against the
// types instantiated here. A line built on the template with a new requirement type needs its own
// entry.
template class HuntressScavengeSceneRequirementViewModel<Gameplay::Expeditions::IRequirementWithValue<CombatStat>>;
template class HuntressScavengeSceneRequirementViewModel<Gameplay::Expeditions::IRequirementWithValue<GatheringToolType>>;
template class HuntressScavengeSceneRequirementViewModel<Gameplay::Expeditions::IRequirementWithValue<ProgressableId>>;
template class HuntressScavengeSceneRequirementViewModel<Gameplay::Expeditions::IExpeditionUpgradableObjectRequirement>;

// ---- combat stat ----

HuntressScavengeCombatStatRequirementViewModel::HuntressScavengeCombatStatRequirementViewModel(
    IModelsHolder* models, SerializableGuid eventId, HuntressScavengeModelData* data,
    const Gameplay::Expeditions::IExpeditionRequirement* requirement)
    : HuntressScavengeSceneRequirementViewModel(models, std::move(eventId), data, requirement) {
    // The reader takes its stat from the requirement's key, so without a requirement _stat keeps
    // its default.
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    _stat = CombatStatReader(UI::FindHolderModel<InventoryModel>(*models), HuntressLineSettings(models),
                             _expeditionRequirement->RequirementKey());
}

std::string HuntressScavengeCombatStatRequirementViewModel::RequirementName() const { return _stat.LongLabel(); }

// Shows only the needed value, without the current one: a requirement of 120 reads 120, and a
// missing requirement reads 0.
std::string HuntressScavengeCombatStatRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("{0}", HuntressLineValue(_expeditionRequirement));
}

std::string HuntressScavengeCombatStatRequirementViewModel::RequirementIcon() const { return _stat.Icon(); }

// Without a requirement the line is unmet, although its text then shows 0.
bool HuntressScavengeCombatStatRequirementViewModel::IsRequirementMet() const {
    return _expeditionRequirement != nullptr && _stat.Reaches(_expeditionRequirement->Value());
}

// The crafter to show is not part of the stat requirement but of a second interface the same
// object may have, hence the cast from _requirement. A requirement without that interface gives
// null, and the search click then does nothing.
Gameplay::ICameraFocusable* HuntressScavengeCombatStatRequirementViewModel::SearchTarget() const {
    const auto* crafterRequirement = dynamic_cast<const Gameplay::Expeditions::IExpeditionCrafterRequirement*>(_requirement);
    if (crafterRequirement == nullptr) return nullptr;
    auto* crafter = SceneObjectsRegistry::Get<IMultiCrafter>(static_cast<int>(crafterRequirement->GetCrafterId()), true);
    // The crafter is looked up by its own interface, and the cast asks whether the same object can
    // also be focused. A null crafter stays null through the cast.
    return dynamic_cast<Gameplay::ICameraFocusable*>(crafter);
}

// The qualified call runs the base version directly; an unqualified one would call this method
// again without end.
void HuntressScavengeCombatStatRequirementViewModel::Dispose() {
    HuntressScavengeSceneRequirementViewModel::Dispose();
    _stat.Release();
}

// ---- gathering tool ----

HuntressScavengeGatherToolLevelRequirementViewModel::HuntressScavengeGatherToolLevelRequirementViewModel(
    IModelsHolder* models, SerializableGuid eventId, HuntressScavengeModelData* data,
    const Gameplay::Expeditions::IExpeditionRequirement* requirement)
    : HuntressScavengeSceneRequirementViewModel(models, std::move(eventId), data, requirement),
      _tool(models != nullptr ? UI::FindHolderModel<Gameplay::CharacterGatheringModel>(*models) : nullptr,
            _expeditionRequirement != nullptr ? std::optional(_expeditionRequirement->RequirementKey()) : std::nullopt) {}

std::string HuntressScavengeGatherToolLevelRequirementViewModel::RequirementName() const { return _tool.Name(); }

// A needed level of 3 reads as lvl 3, and a missing requirement as lvl 0.
std::string HuntressScavengeGatherToolLevelRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("lvl {0}", HuntressLineValue(_expeditionRequirement));
}

std::string HuntressScavengeGatherToolLevelRequirementViewModel::RequirementIcon() const { return _tool.Icon(); }

// The null test comes first because it guards the call to Value. Without a requirement the reader
// was also built with no tool key.
bool HuntressScavengeGatherToolLevelRequirementViewModel::IsRequirementMet() const {
    return _expeditionRequirement != nullptr && _tool.Reaches(_expeditionRequirement->Value());
}

// Goes from tool to workshop to scene object, as the requirement's key names only the tool. The
// workshop's id, as an int, is the key in the scene registry.
Gameplay::ICameraFocusable* HuntressScavengeGatherToolLevelRequirementViewModel::SearchTarget() const {
    if (_expeditionRequirement == nullptr) return nullptr;
    const WorkshopId workshop = Workshop::GetWorkshopIdForTool(_expeditionRequirement->RequirementKey());
    return dynamic_cast<Gameplay::ICameraFocusable*>(
        SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(workshop), true));
}

void HuntressScavengeGatherToolLevelRequirementViewModel::Dispose() {
    HuntressScavengeSceneRequirementViewModel::Dispose();
    _tool.Release();
}

// ---- progressable ----

HuntressScavengeProgressableObjectRequirementViewModel::HuntressScavengeProgressableObjectRequirementViewModel(
    IModelsHolder* models, SerializableGuid eventId, HuntressScavengeModelData* data,
    const Gameplay::Expeditions::IExpeditionRequirement* requirement)
    : HuntressScavengeSceneRequirementViewModel(models, std::move(eventId), data, requirement) {
    // Unlike the combat stat line, this one does not need the requirement yet: both lookups are
    // general, and the requirement's key is used only in the getters, behind a null test there.
    if (models == nullptr) return;
    _progressables = UI::FindHolderModel<IProgressableLevels>(*models);
    if (const SettingsModel* settings = HuntressLineSettings(models))
        _settings = settings->Local().Progressables<IProgressableUpgradeSettings>();
}

// The title needs both the settings and the requirement's key; if either is missing the line shows
// an empty name. RequirementIcon follows the same rule.
std::string HuntressScavengeProgressableObjectRequirementViewModel::RequirementName() const {
    return _settings != nullptr && _expeditionRequirement != nullptr
               ? _settings->ProgressableTitle(_expeditionRequirement->RequirementKey())
               : std::string();
}

std::string HuntressScavengeProgressableObjectRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("lvl {0}", HuntressLineValue(_expeditionRequirement));
}

std::string HuntressScavengeProgressableObjectRequirementViewModel::RequirementIcon() const {
    return _settings != nullptr && _expeditionRequirement != nullptr
               ? _settings->ProgressableIcon(_expeditionRequirement->RequirementKey())
               : std::string();
}

// The level is read anew at each call, so an upgrade shows at the next refresh. Reaching the
// needed level is enough: for 3, level 2 is unmet and level 3 is met.
bool HuntressScavengeProgressableObjectRequirementViewModel::IsRequirementMet() const {
    return _progressables != nullptr && _expeditionRequirement != nullptr &&
           _progressables->GetCurrentLevel(_expeditionRequirement->RequirementKey()) >= _expeditionRequirement->Value();
}

// No dynamic_cast is needed here as in the other lines, because IProgressableWorkshop converts to
// ICameraFocusable by itself.
Gameplay::ICameraFocusable* HuntressScavengeProgressableObjectRequirementViewModel::SearchTarget() const {
    if (_expeditionRequirement == nullptr) return nullptr;
    return SceneObjectsRegistry::Get<IProgressableWorkshop>(static_cast<int>(_expeditionRequirement->RequirementKey()), true);
}

// With both pointers null, the name and icon become empty and the requirement unmet, so a late
// call does not reach a model that may be gone.
void HuntressScavengeProgressableObjectRequirementViewModel::Dispose() {
    HuntressScavengeSceneRequirementViewModel::Dispose();
    _progressables = nullptr;
    _settings = nullptr;
}

// ---- resource ----

HuntressScavengeResourceRequirementViewModel::HuntressScavengeResourceRequirementViewModel(
    IModelsHolder* models, SerializableGuid eventId, HuntressScavengeModelData* data,
    const Gameplay::Expeditions::IExpeditionRequirement* requirement)
    : HuntressScavengeRequirementViewModelBase(models, std::move(eventId), data, requirement) {
    if (models == nullptr) return;
    _inventory = UI::FindHolderModel<InventoryModel>(*models);
    _flying = UI::FindHolderModel<UI::FlyingResourcesFacadeModel>(*models);
    _itemSourceService = UI::FindHolderModel<IItemSource>(*models);
    _facade = UI::FindHolderModel<UI::UIFacadeModel>(*models);
    // The item's settings are looked up once and kept for the name and icon. This has to run in
    // the constructor body, after the base has taken the requirement that GetItemId reads.
    if (const SettingsModel* settings = HuntressLineSettings(models))
        if (const auto* items = settings->Local().Items<ItemsSettings>()) _item = items->Get(GetItemId(), true);
    // A change of any item refreshes the view, since the handler ignores which one it was. The
    // handler captures this, so the subscription must end before the object does; _itemChanged
    // holds it and Dispose resets it.
    if (_inventory != nullptr)
        _itemChanged = Engine::Subscription(_inventory->ItemChanged, [this](ItemId, int, const std::string&) {
            OnForceRefreshView.Raise();
        });
}

// Ends the subscription even if Dispose was not called before. Inside a destructor the call
// resolves to this class's own version, and after an earlier Dispose it finds the pointers already
// null.
HuntressScavengeResourceRequirementViewModel::~HuntressScavengeResourceRequirementViewModel() { Dispose(); }

// Undefined takes the place of a missing requirement, so that the inventory, the event data and
// the settings still have an id to be asked with.
ItemId HuntressScavengeResourceRequirementViewModel::GetItemId() const {
    return _expeditionRequirement != nullptr ? _expeditionRequirement->RequirementKey() : ItemId::Undefined;
}

int HuntressScavengeResourceRequirementViewModel::Required() const { return HuntressLineValue(_expeditionRequirement); }

// Falls to 0 after Dispose, when the inventory pointer is gone, so the line then acts as if the
// player owned none.
int HuntressScavengeResourceRequirementViewModel::Owned() const {
    return _inventory != nullptr ? _inventory->GetAmount(GetItemId()) : 0;
}

// Counts for the event that is current in the data, not for the id passed to the constructor.
// HandleActionButtonClick hands over to that same event, so the text and the click agree.
int HuntressScavengeResourceRequirementViewModel::AppliedCount() const {
    return _data != nullptr ? _data->GetAppliedResourceCount(_data->CurrentScavengeEventId(), GetItemId()) : 0;
}

std::string HuntressScavengeResourceRequirementViewModel::RequirementName() const {
    return _item != nullptr ? _item->NameSingular() : std::string();
}

// Shows what was handed over against what is needed: with 2 given out of 5 it reads 2/5, however
// many the player still owns.
std::string HuntressScavengeResourceRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("{0}/{1}", AppliedCount(), Required());
}

std::string HuntressScavengeResourceRequirementViewModel::RequirementIcon() const {
    return _item != nullptr ? _item->Icon() : std::string();
}

// One click hands over as many items as it can, or offers to get more when the player owns none.
// All checks run before the first change, so an early return leaves both the inventory and the
// event as they were.
void HuntressScavengeResourceRequirementViewModel::HandleActionButtonClick(UI::IResourcesFlightDestination* destination) {
    const int owned = Owned();
    const int notApplied = NotAppliedItemsCount();
    if (owned <= 0) {
        // The window is asked for the amount not yet applied, not for the full requirement.
        if (_facade != nullptr) _facade->ShowGetMoreItemsWindow({ItemTypeAmountPair(GetItemId(), notApplied)}, AdPlacement);
        return;
    }
    if (notApplied <= 0 || _data == nullptr || _inventory == nullptr) return;
    // Items go only to an event that still takes them: once it has left its
    // preparation the hand-over is refused and nothing may leave the inventory.
    const HuntressScavengeModelData::ScavengeEventProgressData* record = nullptr;
    // AddAppliedResource makes the same check but returns nothing, so a refusal there would go
    // unnoticed and the items would still be removed below.
    if (!_data->TryGetDataById(_data->CurrentScavengeEventId(), record) ||
        record->State != HuntressScavengeState::Preparation)
        return;
    // Takes no more than is missing and no more than is owned: with 5 missing and 3 owned, 3 go
    // now and 2 are left for a later click. Both numbers are at least 1 here, so count is too.
    const int count = std::min(notApplied, owned);
    // The flight is optional: without its model or a destination the items are handed over just
    // the same.
    if (_flying != nullptr && destination != nullptr)
        _flying->StartFlightFromItemsPanel(GetItemId(), count, *destination, MaxFlyingIcons);
    // Applied before the removal, so that a refresh raised by the inventory change during Remove
    // already finds the new applied count.
    _data->AddAppliedResource(_data->CurrentScavengeEventId(), GetItemId(), count);
    _inventory->Remove(GetItemId(), count, ApplySource);
    // AddAppliedResource announces nothing, so the view is told here that the count it shows has
    // changed.
    OnForceRefreshView.Raise();
}

// The remote switch always applies to this line: with GoToObjectOnFix off the click does nothing.
void HuntressScavengeResourceRequirementViewModel::HandleSearchButtonClick() {
    if (_itemSourceService != nullptr && GeneralRemoteSettings().GoToObjectOnFix())
        _itemSourceService->TryShowItemSource(GetItemId());
}

// The subscription goes first, so that no inventory change can raise a refresh while the pointers
// are being cleared. Afterwards the null tests in the other methods stop them from using a model.
void HuntressScavengeResourceRequirementViewModel::Dispose() {
    _itemChanged.Reset();
    _inventory = nullptr;
    _flying = nullptr;
    _itemSourceService = nullptr;
    _facade = nullptr;
    _item = nullptr;
}

// ---- upgradable object ----

HuntressScavengeUpgradableObjectRequirementViewModel::HuntressScavengeUpgradableObjectRequirementViewModel(
    IModelsHolder* models, SerializableGuid eventId, HuntressScavengeModelData* data,
    const Gameplay::Expeditions::IExpeditionRequirement* requirement)
    : HuntressScavengeSceneRequirementViewModel(models, std::move(eventId), data, requirement) {
    if (models == nullptr || _expeditionRequirement == nullptr) return;
    // The object is fetched once and kept, and the name, icon and state all come from it. Without
    // it the name and icon are empty and the line is unmet.
    if (auto* objects = UI::FindHolderModel<IUpgradableObjectsModel>(*models))
        _object = objects->GetUpgradableObject(_expeditionRequirement->UpgradableId(), true);
}

std::string HuntressScavengeUpgradableObjectRequirementViewModel::RequirementName() const {
    return _object != nullptr ? _object->DisplayName() : std::string();
}

// The goal is a yes or no, shown as 1/1 once the object is at its highest level and as 0/1 before
// that. Levels in between do not show, and a missing object reads 0/1.
std::string HuntressScavengeUpgradableObjectRequirementViewModel::RequirementDescription() const {
    return Brask::TextFormat::Format("{0}/1", IsRequirementMet() ? 1 : 0);
}

std::string HuntressScavengeUpgradableObjectRequirementViewModel::RequirementIcon() const {
    return _object != nullptr ? _object->DisplayIcon() : std::string();
}

bool HuntressScavengeUpgradableObjectRequirementViewModel::IsRequirementMet() const {
    return _object != nullptr && _object->IsMaxLevelReached();
}

// Asks the scene registry with the requirement's id instead of using _object, which came from the
// model. The search therefore depends only on the requirement and on what the scene has registered
// at the click.
Gameplay::ICameraFocusable* HuntressScavengeUpgradableObjectRequirementViewModel::SearchTarget() const {
    if (_expeditionRequirement == nullptr) return nullptr;
    return dynamic_cast<Gameplay::ICameraFocusable*>(
        SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(_expeditionRequirement->UpgradableId()), true));
}

// Once _object is null the line reads as unmet with an empty name and icon, and the object is not
// asked again.
void HuntressScavengeUpgradableObjectRequirementViewModel::Dispose() {
    HuntressScavengeSceneRequirementViewModel::Dispose();
    _object = nullptr;
}

}  // namespace Tundralis

/*
 * Feeds the inspect window with level, bar, ability lists and button label, and carries out the
 * free petting. The base class fills everything from the friendship model at construction and,
 * after a petting, refreshes the increase flag and, on a new level, the level and lists. The dog's
 * class adds a cooldown on top: it overrides the increase check, rewrites the label whenever the
 * engagement time changes, and wraps the petting with hiding and reopening windows. A tap enters
 * through the static check, then the virtual handler, and the dog's handler ends in the base one.
 */
#include "companion/windows/FriendshipInspectViewModel.h"

#include <algorithm>
#include <utility>

#include "companion/FriendshipableObject.h"
#include "companion/LocalClock.h"
#include "companion/friendship/FriendshipModel.h"
#include "upgrades/windows/ProgressBarAnimatedViewModel.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"
#include "scavenges/ScavengeEntrance.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis {

FriendshipInspectViewModel::FriendshipInspectViewModel(FriendshipableObjectId id, Context context)
    : _id(id), _context(std::move(context)) {
    FriendshipModel* friendship = _context.friendship;
    // Without a model the properties keep their initial values and no bar is created, so readers
    // of the bar have to accept null.
    if (friendship == nullptr) return;
    const FriendshipableObjectSettings* settings = friendship->Settings(_id);
    if (settings != nullptr) _freePoints = settings->FreeFriendshipPoints;
    _currentLevel.SetValue(friendship->GetCurrentLevel(_id));
    _canIncrease.SetValue(friendship->GetCurrentLevel(_id) < friendship->GetMaxLevel(_id));
    // The bar gets its own copy of points and level here, which is why a petting must later tell
    // the bar and the model separately.
    _progressBar.SetValue(std::make_shared<ProgressBarAnimatedViewModel>(
        settings != nullptr ? settings->Tresholds() : std::vector<int>(), friendship->GetCurrentPoints(_id),
        friendship->GetCurrentLevel(_id), friendship->GetMaxLevel(_id), _context.barSettings));
    _freeOptionBtnLabel.SetValue(_canIncrease.Value() ? "Free" : "Max level");
    PrepareAbilities(_currentLevel.Value());
}

FriendshipInspectViewModel::~FriendshipInspectViewModel() { FriendshipInspectViewModel::Dispose(); }

bool FriendshipInspectViewModel::ValidateIncrease() const {
    return _context.friendship != nullptr && _context.friendship->GetCurrentLevel(_id) < _context.friendship->GetMaxLevel(_id);
}

void FriendshipInspectViewModel::PrepareAbilities(int level) {
    std::vector<std::string> unlocked;
    std::vector<LockedAbility> locked;
    const FriendshipableObjectSettings* settings = _context.friendship != nullptr ? _context.friendship->Settings(_id) : nullptr;
    if (settings != nullptr) {
        // One line per unlocked kind, with the latest value, in the order the kinds first appear.
        Engine::OrderedMap<FriendshipUpgradeType, float> values;
        for (size_t i = 0; i < settings->UpgradesConfig.size(); ++i) {
            const FriendshipUpgradeConfig& upgrade = settings->UpgradesConfig[i];
            // A skipped entry still uses up its index, so the levels of the entries after it do
            // not shift.
            if (upgrade.UpgradeType == FriendshipUpgradeType::None) continue;
            // Entry 0 belongs to level 1. At level 2, entries 0 and 1 are unlocked, and if both
            // are of one kind only the value of entry 1 is shown; entry 2 is listed as locked
            // under level 3.
            const int upgradeLevel = static_cast<int>(i) + 1;
            if (level < upgradeLevel)
                locked.emplace_back(upgradeLevel, settings->GetFriendshipUpgradeDescription(
                                                      upgrade.UpgradeType, upgrade.ModifierRelativeToBaseInPercents));
            else
                values.insert_or_assign(upgrade.UpgradeType, upgrade.ModifierRelativeToBaseInPercents);
        }
        for (const auto& value : values)
            unlocked.push_back(settings->GetFriendshipUpgradeDescription(value.first, value.second));
    }
    _unlockedAbilities.UpdateContent(unlocked);
    _lockedAbilities.UpdateContent(locked);
}

void FriendshipInspectViewModel::TapFree(IFriendshipInspectViewModel& viewModel) {
    const auto& bar = viewModel.ProgressBar().Value();
    // A missing bar does not block the tap; only a running animation does.
    if (bar != nullptr && bar->AnimationInProgress()) return;
    viewModel.HandleFreeOptionButtonClick();
}

void FriendshipInspectViewModel::HandleFreeOptionButtonClick() {
    FriendshipModel* friendship = _context.friendship;
    if (friendship == nullptr) return;
    // Taken before the points are added, so that the comparison below can tell whether this
    // petting reached a new level.
    const int level = friendship->GetCurrentLevel(_id);
    if (const auto& bar = _progressBar.Value()) bar->AnimatePointsAdd(_freePoints, nullptr, nullptr);
    friendship->AddFriendshipPoints(_id, _freePoints);
    friendship->EngageBaseInteraction(_id, true);
    // A virtual call: for the dog it also takes the cooldown into account.
    _canIncrease.SetValue(ValidateIncrease());
    const int reached = friendship->GetCurrentLevel(_id);
    // The ability lists depend on the level alone, so they are rebuilt only when it changed, for
    // example from 2 to 3.
    if (reached != level) {
        _currentLevel.SetValue(reached);
        PrepareAbilities(reached);
    }
}

void FriendshipInspectViewModel::HandleCompanionShopButtonClick() {
    if (_context.openShop) _context.openShop();
}

void FriendshipInspectViewModel::Dispose() {
    if (const auto& bar = _progressBar.Value()) bar->Dispose();
    _context.openShop = nullptr;
}

// The reference to the dog is built from the stored context, not from the moved parameter; this
// relies on `_dog` being declared before `_dogLife`.
DogInspectWindowViewModel::DogInspectWindowViewModel(Context context, DogContext dog)
    : FriendshipInspectViewModel(FriendshipableObjectId::DogCompanion, std::move(context)), _dog(std::move(dog)),
      _dogLife(_dog.dog) {
    // The base constructor compared levels only, so the flag is computed again here with the
    // cooldown included.
    CanIncrease().SetValue(ValidateIncrease());
    if (Friendship() != nullptr)
        _engagementTime = Engine::Subscription(Friendship()->EngagementTimeUpdated,
                                               [this](const FriendshipableObjectData& record) {
                                                   // The event carries the record of whichever object
                                                   // changed, so others are filtered out by id.
                                                   if (record.Id == Id()) OnEngagementTimeUpdated(record);
                                               });
}

bool DogInspectWindowViewModel::ValidateIncrease() const {
    // The base check comes first because it also rules out a null model, which the second call
    // would dereference.
    return FriendshipInspectViewModel::ValidateIncrease() && Friendship()->CanEngageWithFriendshipableObject(Id());
}

void DogInspectWindowViewModel::OnEngagementTimeUpdated(const FriendshipableObjectData& record) {
    CanIncrease().SetValue(ValidateIncrease());
    // The countdown is shown only below the maximum level while the cooldown runs. At the maximum
    // the flag is false, so the label reads "Max level" even if the dog could be petted.
    if (Friendship()->CanEngageWithFriendshipableObject(Id()) || Friendship()->HasMaxLevel(Id())) {
        FreeOptionBtnLabel().SetValue(CanIncrease().Value() ? "Free" : "Max level");
        return;
    }
    const std::int64_t left = record.TimeLeftToNextEngagement();
    // With 90 seconds left the label is that span in short form; at zero or below it is left
    // empty.
    FreeOptionBtnLabel().SetValue(left > 0 ? Brask::TimeSpanExtensions::ToTimeStringShortened(
                                                 Brask::TimeSpan::FromSeconds(static_cast<double>(left)))
                                           : std::string());
}

void DogInspectWindowViewModel::FocusRandomScavengeEntrance() {
    std::vector<ScavengeEntrance*> open;
    for (ScavengeEntrance* entrance : SceneObjectsRegistry::GetAllConfigurable<ScavengeEntrance>())
        if (!entrance->IsLocked()) open.push_back(entrance);
    if (open.empty() || !_dog.focusCamera) return;
    // Relies on Range leaving out its upper bound: three open entrances must give an index of 0, 1
    // or 2.
    _dog.focusCamera(*open[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(open.size())))]);
}

void DogInspectWindowViewModel::HandleFreeOptionButtonClick() {
    // Tested before the cooldown, so at the maximum level a tap does not move the camera either.
    if (Friendship() == nullptr || Friendship()->HasMaxLevel(Id())) return;
    if (!Friendship()->CanEngageWithFriendshipableObject(Id())) {
        FocusRandomScavengeEntrance();
        return;
    }
    if (_dog.hideWindow) _dog.hideWindow();
    if (_dog.openIncreaseWindow) _dog.openIncreaseWindow(FriendshipAmountForFreeOption());
    // Subscribed before the base handler starts the petting, so its end cannot be missed. If the
    // dog is gone, no return of the window is arranged.
    if (auto* dog = dynamic_cast<Gameplay::Companion::FriendshipableObject*>(_dogLife.Get()))
        _engagementEnded = Engine::Subscription(dog->OnEngagementEnded, [this](Gameplay::Companion::FriendshipableObject&) {
            // Standing at the dog after the petting brings this window back.
            std::function<void()> retest = _dog.retestTriggers;
            // Makes the callback run once. The retest function was copied to a local first,
            // because dropping the subscription can destroy this lambda along with its captures.
            _engagementEnded.Reset();
            if (retest) retest();
        });
    FriendshipInspectViewModel::HandleFreeOptionButtonClick();
}

void DogInspectWindowViewModel::Dispose() {
    // Both handlers capture this, so they are dropped before the callbacks they use are cleared
    // and the base is disposed.
    _engagementTime.Reset();
    _engagementEnded.Reset();
    _dog.hideWindow = nullptr;
    _dog.openIncreaseWindow = nullptr;
    _dog.focusCamera = nullptr;
    _dog.retestTriggers = nullptr;
    FriendshipInspectViewModel::Dispose();
}

}  // namespace Tundralis

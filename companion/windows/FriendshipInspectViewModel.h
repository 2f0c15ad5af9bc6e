#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "companion/windows/IFriendshipInspectViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Engine {
class Component;
}

namespace Brask::UICore {
class IRoutineRunner;
}

namespace Tundralis::Gameplay::Companion {
class FriendshipableObject;
}

namespace Tundralis {

class FriendshipModel;
class FriendshipableObjectData;
class ProgressBarAnimatedSettings;
class ProgressBarAnimatedViewModel;

// The friendship inspect window over a befriendable object: its bonding
// level, a bar toward the next one, the upgrades its level has unlocked and
// those later levels unlock, and the free petting.
class FriendshipInspectViewModel : public IFriendshipInspectViewModel, public Brask::IDisposable {
public:

    struct Context {
        FriendshipModel* friendship = nullptr;
        const ProgressBarAnimatedSettings* barSettings = nullptr;
        Brask::UICore::IRoutineRunner* runner = nullptr;
        std::string companionIcon;
        std::function<void()> openShop;  // the pet shop (dog shop, vests)
    };

    FriendshipInspectViewModel(FriendshipableObjectId id, Context context);
    ~FriendshipInspectViewModel() override;

    Brask::Reactive::ReactiveProperty<bool>& CanIncrease() override { return _canIncrease; }
    Brask::Reactive::ReactiveProperty<int>& CurrentLevel() override { return _currentLevel; }
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ProgressBarAnimatedViewModel>>& ProgressBar() override {
        return _progressBar;
    }
    Brask::Reactive::ReactiveListProperty<std::string>& UnlockedAbilities() override { return _unlockedAbilities; }
    Brask::Reactive::ReactiveListProperty<LockedAbility>& LockedAbilitiesPerLevel() override { return _lockedAbilities; }
    Brask::Reactive::ReactiveProperty<std::string>& FreeOptionBtnLabel() override { return _freeOptionBtnLabel; }
    std::string CompanionShopBtnLabel() const override { return ""; }
    const std::string& CompanionIcon() const override { return _context.companionIcon; }
    int FriendshipAmountForFreeOption() const override { return _freePoints; }

    // The window's tap: ignored while the bar animates.
    static void TapFree(IFriendshipInspectViewModel& viewModel);
    void TapFree() { TapFree(*this); }
    void HandleFreeOptionButtonClick() override;
    void HandleCompanionShopButtonClick() override;

    void Dispose() override;

protected:
    // Whether a petting can add points now: below the maximum level.
    virtual bool ValidateIncrease() const;
    void PrepareAbilities(int level);
    FriendshipableObjectId Id() const { return _id; }
    FriendshipModel* Friendship() const { return _context.friendship; }

private:
    FriendshipableObjectId _id;
    Context _context;
    int _freePoints = 1;
    Brask::Reactive::ReactiveProperty<bool> _canIncrease;
    Brask::Reactive::ReactiveProperty<int> _currentLevel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ProgressBarAnimatedViewModel>> _progressBar;
    Brask::Reactive::ReactiveListProperty<std::string> _unlockedAbilities;
    Brask::Reactive::ReactiveListProperty<LockedAbility> _lockedAbilities;
    Brask::Reactive::ReactiveProperty<std::string> _freeOptionBtnLabel;
};

// The dog's inspect window: the free petting waits for the cooldown (its
// label counts it down; a tap meanwhile shows a scavenge entrance instead),
// and a petting hides this window, opens the increase window and brings this
// one back when the petting scene ends.
class DogInspectWindowViewModel final : public FriendshipInspectViewModel {
public:
    struct DogContext {
        Gameplay::Companion::FriendshipableObject* dog = nullptr;
        std::function<void()> hideWindow;                       // this window, on the trigger's owner
        std::function<void(int points)> openIncreaseWindow;    // on the dog's own owner
        std::function<void(Engine::Component& target)> focusCamera;
        std::function<void()> retestTriggers;                  // the avatar tests the triggers it stands in
    };

    DogInspectWindowViewModel(Context context, DogContext dog);
    ~DogInspectWindowViewModel() override { Dispose(); }

    std::string CompanionShopBtnLabel() const override { return "Pet Shop"; }
    void HandleFreeOptionButtonClick() override;
    void Dispose() override;

protected:
    bool ValidateIncrease() const override;

private:
    void OnEngagementTimeUpdated(const FriendshipableObjectData& record);
    void FocusRandomScavengeEntrance();

    DogContext _dog;
    Engine::Ref<Engine::Object> _dogLife;
    Engine::Subscription _engagementTime;
    Engine::Subscription _engagementEnded;
};

}  // namespace Tundralis

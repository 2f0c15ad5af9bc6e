#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "crafting/ISkipTimeWindows.h"
#include "platform/core/Object.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "tasks/kinds/ProgressableId.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {

class IModelsHolder;
class SkipTimeWindow;
class SkipTimeWindowViewModelBase;

// Opens SkipTimeWindow on top of the stack over one timer of a gameplay
// state's models and binds it to a new window view model of the timer's kind.
// The models are looked up at each show, so it may be made before them; a
// kind whose model the state lacks logs and opens nothing. The windows it
// opened are closed and their view models disposed when it goes, so none
// outlives the models it reads.
class SkipTimeWindows final : public ISkipTimeWindows {
public:
    explicit SkipTimeWindows(IModelsHolder& models);
    ~SkipTimeWindows() override;

    void ShowCraftSkip(WorkshopId workshop) override;
    void ShowIdleLootSkip(IdleLootGeneratorGroupId group) override;
    void ShowLootDeliverySkip(const SerializableGuid& deliverySourceId) override;
    void ShowObjectUpgradeSkip(UpgradableObjectId id);
    void ShowProgressableUpgradeSkip(ProgressableId id);
    void ShowStatefullObjectSkip(const SerializableGuid& objectGuid, UpgradableObjectId id);

    // The offer's collaborators as the state holds them: inventory, time,
    // adverts, the gems shop, the Gems icon and the currency panel's models.
    SkipTimeOfferContext OfferContext();

private:
    using HideWindow = std::function<void()>;
    using MakeViewModel = std::function<std::shared_ptr<SkipTimeWindowViewModelBase>(SkipTimeOfferContext, HideWindow)>;
    void Show(MakeViewModel make);

    IModelsHolder& _models;
    // The facade the windows were shown on; the state's holder is not asked
    // again while it is being torn down.
    Engine::Ref<Brask::UICore::UIModel> _ui;
    // A window and the view model this gave it: a pooled window shown again by
    // someone else holds another. Shared with the queued shows, which may
    // complete after this is gone.
    struct Opened {
        Engine::Ref<SkipTimeWindow> window;
        std::weak_ptr<SkipTimeWindowViewModelBase> viewModel;
    };
    std::shared_ptr<std::vector<Opened>> _opened = std::make_shared<std::vector<Opened>>();
};

}  // namespace Tundralis

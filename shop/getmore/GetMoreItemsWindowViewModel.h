#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/IGetMoreItemsWindowViewModel.h"
#include "items/ItemTypeAmountPair.h"
#include "platform/core/Event.h"
#include "shop/getmore/GetMoreItemsRow.h"

namespace Tundralis {

class IInventory;
class IItemsForAd;
class IModelsHolder;
class IRewardedVideos;

// The window that offers ways to get what is still missing of the required
// items: one row per missing item (the same item required twice counts
// once, with both amounts), each with the shop's advert offer when it has
// one. A watched advert adds the amount and the rows follow the inventory;
// the window closes once nothing is missing.
class GetMoreItemsWindowViewModel final : public UI::IGetMoreItemsWindowViewModel {
public:
    static constexpr const char* RewardSource = "GetMoreItemsAdReward";

    struct Collaborators {
        IInventory* inventory = nullptr;
        const IItemsForAd* itemsForAd = nullptr;
        IRewardedVideos* adverts = nullptr;
    };

    // The collaborators found in the holder by interface.
    GetMoreItemsWindowViewModel(const std::vector<ItemTypeAmountPair>& requiredItems, std::string placement,
                                IModelsHolder& models);
    GetMoreItemsWindowViewModel(const std::vector<ItemTypeAmountPair>& requiredItems, std::string placement,
                                Collaborators collaborators);
    ~GetMoreItemsWindowViewModel() override;

    // Without an inventory nothing counts as held.
    bool IsEmpty() const override { return _rows.empty(); }
    const std::vector<GetMoreItemsRow>& Rows() const { return _rows; }
    const std::string& Placement() const { return _placement; }
    // After every change of the rows.
    Engine::Event<>& RowsChanged() { return _rowsChanged; }

    // How the window is taken down (its close button, nothing left to get).
    void SetHideWindow(std::function<void()> hideWindow) { _hideWindow = std::move(hideWindow); }
    // Plays a rewarded advert for the row's item; nothing without an offer or a ready advert.
    void HandleAdButtonClick(ItemId item);
    void HandleCloseButtonClick();
    // Reads the inventory again.
    void Refresh();
    void Dispose() override;

private:
    std::vector<ItemTypeAmountPair> _required;
    std::string _placement;
    Collaborators _c;
    std::vector<GetMoreItemsRow> _rows;
    Engine::Event<> _rowsChanged;
    std::function<void()> _hideWindow;
    // The advert answers after the window may be gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tundralis

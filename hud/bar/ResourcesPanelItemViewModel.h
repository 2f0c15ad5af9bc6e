#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/bar/ResourcesPanelModels.h"
#include "items/ItemId.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"

namespace Tundralis {
class Currency;
class IItem;
namespace Gameplay::Tasks {
class Task;
}
}  // namespace Tundralis

namespace Tundralis::UI {

class IRegenerationTimerViewModel;

// One item of a bar strip or list as its view binds it.
class IResourcesPanelItemViewModel {
public:
    virtual ~IResourcesPanelItemViewModel() = default;
    virtual Engine::Event<bool>& VisibilityChanged() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* Amount() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsCurrencyItem() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsItemGained() = 0;
    virtual const std::string& Icon() const = 0;
    virtual ItemId GetItemId() const = 0;
    virtual Engine::Color EffectColor() const = 0;
    // Null unless the item is a refilling currency.
    virtual std::shared_ptr<IRegenerationTimerViewModel> RegenerationTimer() const = 0;
    virtual void HandleClick() = 0;
};

// Shows max(0, inventory - still flying) of its item, so the number rises as
// icons land; each rise pulses IsItemGained. A currency locked by a story
// task stays hidden until that task is reached. A tap on a refilling
// currency offers more of it, on anything else opens the shop.
class ResourcesPanelItemViewModel final : public IResourcesPanelItemViewModel, public Brask::IDisposable {
public:
    static constexpr const char* GetMorePlacement = "rew_GetRes_ResPanel_popup";

    // Throws std::invalid_argument for an id the inventory does not count.
    ResourcesPanelItemViewModel(ItemId itemId, const ResourcesPanelModels& models, bool hideIfZeroAmountItems);
    ~ResourcesPanelItemViewModel() override;

    Engine::Event<bool>& VisibilityChanged() override { return _visibilityChanged; }
    Brask::Reactive::IReactiveProperty<std::string>* Amount() override { return &_amount; }
    Brask::Reactive::IReactiveProperty<bool>* IsVisible() override { return &_isVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsCurrencyItem() override { return &_isCurrencyItem; }
    Brask::Reactive::IReactiveProperty<bool>* IsItemGained() override { return &_isItemGained; }
    const std::string& Icon() const override { return _icon; }
    ItemId GetItemId() const override { return _itemId; }
    Engine::Color EffectColor() const override { return _effectColor; }
    std::shared_ptr<IRegenerationTimerViewModel> RegenerationTimer() const override { return _regenerationTimer; }
    void HandleClick() override;

    bool IsLockedVisibilityByTask() const { return _lockedVisibilityByTask; }
    void Dispose() override;

private:
    int ShownAmount() const;
    void UpdateAmount();
    void CheckForGain();
    void OnItemChanged(ItemId id, int delta);
    void OnPendingChanged(ItemId id);
    void OnCurrentTaskChanged();
    bool IsUnlockReached() const;
    bool IsRenewableCurrency() const;

    // Expires with this object; listeners check it first.
    std::shared_ptr<char> _life = std::make_shared<char>();
    ResourcesPanelModels _models;
    ItemId _itemId;
    bool _hideIfZeroAmountItems;
    IItem* _item = nullptr;
    Currency* _currency = nullptr;
    Engine::Event<bool> _visibilityChanged;
    Brask::Reactive::ReactiveProperty<std::string> _amount;
    Brask::Reactive::ReactiveProperty<bool> _isVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCurrencyItem;
    Brask::Reactive::ReactiveProperty<bool> _isItemGained;
    std::string _icon;
    Engine::Color _effectColor;
    std::shared_ptr<IRegenerationTimerViewModel> _regenerationTimer;
    bool _lockedVisibilityByTask = false;
    int _previousAmount = 0;
    Engine::Subscription _itemChanged;
    Engine::Subscription _pendingChanged;
    Engine::Subscription _taskChanged;
};

}  // namespace Tundralis::UI

/*
 * Declares the data of the skins tab: the context its sets are built from, the view model of one
 * set, and the list of those sets. Each set copies the context but not the objects it points to,
 * so these must outlive the tab. The list of sets is fixed after construction, while the cells
 * inside a set can change and are observed.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "items/catalogue/EquipmentSetId.h"
#include "items/views/AliveToken.h"
#include "items/views/HidableEquipmentItemViewModel.h"
#include "items/views/ItemViewSettings.h"
#include "platform/core/Event.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class EquipmentManager;
class IBattlePassSkinSets;
class IStoreBuyer;
class InventoryModel;
struct EquipmentSetSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// What the skins tab's sets need.
struct SkinsContext {
    Brask::UICore::UIModel* ui = nullptr;
    InventoryModel* inventory = nullptr;  // required
    ItemViewSettings settings;
    // May be null; it is passed on unchanged to the skin window's view model.
    IStoreBuyer* store = nullptr;
    // Without it SkinsViewModel lists no sets at all.
    IBattlePassSkinSets* battlePass = nullptr;
    // May be empty, which counts as false.
    std::function<bool()> areAllSkinSetsAvailable;
};

// One row of the skins tab: a battle pass's set with a cell per piece;
// creating a piece replaces its cells in place.
class ISkinsSetViewModel : public Brask::IDisposable {
public:
    virtual const std::string& Name() const = 0;
    virtual Brask::Reactive::IReactiveListProperty<std::shared_ptr<IHidableEquipmentItemViewModel>>* SkinViewModels() = 0;
};

class SkinsSetViewModel final : public ISkinsSetViewModel {
public:
    SkinsSetViewModel(const EquipmentSetSettings& set, const SkinsContext& context);
    ~SkinsSetViewModel() override;

    const std::string& Name() const override { return _name; }
    Brask::Reactive::IReactiveListProperty<std::shared_ptr<IHidableEquipmentItemViewModel>>* SkinViewModels() override {
        return &_skinViewModels;
    }
    void Dispose() override;

    // True when all sets are available or the set's own pass was completed; a pass that is merely
    // current is not enough. It is asked afresh at each call.
    bool IsPurchaseAllowed() const;

private:
    std::shared_ptr<IHidableEquipmentItemViewModel> MakeCell(IEquipment& piece, bool owned);
    void OnEquipmentCreated(IEquipment& equipment);
    void OpenSkin(IItem& item);

    // Not owned: points to the settings entry, which is read again at each purchase check and so
    // must stay in place.
    const EquipmentSetSettings* _set;
    SkinsContext _c;
    // Null when the inventory's manager is of another type.
    EquipmentManager* _manager;
    std::string _name;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<IHidableEquipmentItemViewModel>> _skinViewModels;
    AliveToken _alive;
    // Declared last and so destroyed first, before the token and the cells that its handler uses.
    Engine::Subscription _created;
};

// The skins tab: the sets of the battle passes, last authored first, while a pass runs.
class ISkinsViewModel {
public:
    virtual ~ISkinsViewModel() = default;
    virtual const std::vector<std::shared_ptr<ISkinsSetViewModel>>& SetViewModels() const = 0;
};

class SkinsViewModel final : public ISkinsViewModel {
public:
    explicit SkinsViewModel(const SkinsContext& context);
    const std::vector<std::shared_ptr<ISkinsSetViewModel>>& SetViewModels() const override { return _setViewModels; }

private:
    std::vector<std::shared_ptr<ISkinsSetViewModel>> _setViewModels;
};

}  // namespace Tundralis::UI

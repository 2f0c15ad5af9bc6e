/*
 * Declares the two view levels of the skins tab: a list of set rows, and the row that holds the
 * skin cells. SkinsView passes the observer and the scroll rect down to its rows, which hand them
 * on to their cells. Both keep the views they made, so a shorter list hides views instead of
 * destroying them.
 */
#pragma once

#include <memory>
#include <vector>

#include "hud/inventory/SkinsViewModel.h"
#include "items/views/HidableEquipmentItemView.h"
#include "items/views/InventoryListView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Brask::Reactive {
class IReactivePropertyRootObserver;
}
namespace Engine {
class Template;
}

namespace Tundralis::UI {

// One set's row: its title and a cell per piece, redrawn at every change of the list.
class SkinsSetView : public Engine::Component {
public:
    ENGINE_CLASS(SkinsSetView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISkinsSetViewModel> viewModel, Brask::Reactive::IReactivePropertyRootObserver& observer,
              Engine::ScrollRect* scrollRect);
    // Can be longer than the set's current list, since surplus cells stay here inactive.
    const std::vector<Engine::Ref<HidableEquipmentItemView>>& Skins() const { return _skins; }

private:
    void RedrawSetSkins();

    Engine::Ref<Engine::Text> _title;
    // With no prototype or no holder, new cells are not made, but existing ones are still filled.
    const Engine::Template* _skinPrototype = nullptr;
    Engine::Ref<Engine::GameObject> _skinsHolder;
    std::vector<Engine::Ref<HidableEquipmentItemView>> _skins;
    // Kept from Init for later redraws, so the observer must outlive the subscription.
    Brask::Reactive::IReactivePropertyRootObserver* _reactivePropertyObserver = nullptr;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    std::shared_ptr<ISkinsSetViewModel> _viewModel;
};

// The skins tab: a row per listed set, rows reused by index.
class SkinsView : public InventoryListView {
public:
    ENGINE_CLASS(SkinsView, InventoryListView)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISkinsViewModel> viewModel, Brask::Reactive::IReactivePropertyRootObserver& observer,
              Engine::ScrollRect* scrollRect);
    const std::vector<Engine::Ref<SkinsSetView>>& Sets() const { return _sets; }

private:
    const Engine::Template* _setPrototype = nullptr;
    Engine::Ref<Engine::GameObject> _setsHolder;
    // The index is the link to the view model's sets: row i shows set i. Surplus rows remain at
    // the end, inactive.
    std::vector<Engine::Ref<SkinsSetView>> _sets;
    std::shared_ptr<ISkinsViewModel> _viewModel;
};

}  // namespace Tundralis::UI

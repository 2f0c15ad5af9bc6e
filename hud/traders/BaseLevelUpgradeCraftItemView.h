#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

class ICraftItemViewModel;
class IBaseLevelUpgradeCraftItemViewModel;

// The product cell of a base-level upgrade row: name, icon, tier background,
// the level ("Lv" and the number), and the stat gain with its unit and icon.
class BaseLevelUpgradeCraftItemView : public Engine::Component {
public:
    ENGINE_CLASS(BaseLevelUpgradeCraftItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // A cell of another kind shows nothing.
    void Init(std::shared_ptr<ICraftItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    Engine::Image* Icon() const { return _icon.Get(); }

private:
    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _tierIcon;
    Engine::Ref<Engine::Text> _level;
    Engine::Ref<Engine::Text> _statUnit;
    Engine::Ref<Engine::Text> _statGain;
    Engine::Ref<Engine::Image> _statIcon;
    std::shared_ptr<ICraftItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI

#pragma once

#include <memory>

#include "items/ItemId.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis {

class IIdleLootItemViewModel;

// One item cell: icon, background and the amount generated so far.
class IdleLootItemView : public Engine::Component {
public:
    ENGINE_CLASS(IdleLootItemView, Component)
    // `_icon`, `_background`, `_textBackground`, `_amountLabel`.
    void ReadFields(Engine::FieldReader& fields) override;

    // The observer owns the view model and disposes it when released.
    void Init(std::shared_ptr<IIdleLootItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    void SetValue(int value);

    Tundralis::ItemId ItemId() const;
    Engine::Image* Icon() const { return _icon.Get(); }
    Engine::Text* AmountLabel() const { return _amountLabel.Get(); }

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::GameObject> _textBackground;
    Engine::Ref<Engine::Text> _amountLabel;
    std::shared_ptr<IIdleLootItemViewModel> _viewModel;
};

}  // namespace Tundralis

/*
 * Declares a stat component that is bound by ReadFields, then filled by Init, and can be given
 * another view model later.
 */
#pragma once

#include <memory>

#include "items/views/IStatViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis {

// A labelled integer stat: the value follows the view model; the label and
// icon are written once.
class StatView : public Engine::Component {
public:
    ENGINE_CLASS(StatView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IStatViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    // Can be called directly as well, but the next value from the view model overwrites it.
    void SetValue(int value);
    void SetValueColor(const Engine::Color& color);
    Engine::Color ValueColor() const;
    // Null until Init has received a view model.
    IStatViewModel* ViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Engine::Text> _valueText;
    Engine::Ref<Engine::Text> _typeText;
    Engine::Ref<Engine::Image> _icon;
    std::shared_ptr<IStatViewModel> _viewModel;
};

}  // namespace Tundralis

/*
 * Declares the cell that shows one ICraftItemViewModel, whether for a required item or for the
 * product. The cell shares ownership of the view model but takes the observer for its subscription
 * from the caller of Init.
 */
#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/windows/ICraftItemViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

// A craft cell: name, icon, tier background and the count in the enough or
// not-enough colour.
class CraftItemView : public Engine::Component {
public:
    ENGINE_CLASS(CraftItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICraftItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    // Called from the subscription made in Init. An override that does not call this version loses
    // the colouring of the count.
    virtual void SetHasEnough(bool hasEnough);
    Engine::Image* Icon() const { return _icon.Get(); }

    // Sets from code the same fields that ReadFields fills. SetParts overwrites all six, so a part
    // left out clears its reference and a colour left out becomes white.
    struct Parts {
        Engine::Text* name = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Image* tierIcon = nullptr;
        Engine::Text* countLabel = nullptr;
        Engine::Color enoughColor = Engine::Color::White();
        Engine::Color notEnoughColor = Engine::Color::White();
    };
    void SetParts(const Parts& parts);

protected:
    // Null until Init has been given a view model; the cell keeps the ownership.
    ICraftItemViewModel* ViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _tierIcon;
    Engine::Ref<Engine::Text> _countLabel;
    Engine::Color _enoughColor = Engine::Color::White();
    Engine::Color _notEnoughColor = Engine::Color::White();
    std::shared_ptr<ICraftItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI

/*
 * Declares the component that holds the references a showcase is drawn into; ReadFields has to run
 * before Init, which skips references that are unset.
 */
#pragma once

#include <memory>

#include "items/views/IEquipmentItemShowcaseViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis {

// Draws a showcase once; it binds nothing.
class EquipmentItemShowcaseView : public Engine::Component {
public:
    ENGINE_CLASS(EquipmentItemShowcaseView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // The view model is read during the call and not kept, so a later change to it shows only
    // after another Init.
    void Init(const IEquipmentItemShowcaseViewModel& viewModel);
    // Null when the reference is unset.
    Engine::Image* Icon() const { return _icon.Get(); }

private:
    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::GameObject> _levelObject;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Image> _slotIcon;
    Engine::Ref<Engine::Image> _slotBg;
    Engine::Ref<Engine::Image> _targetNpcIcon;
};

}  // namespace Tundralis

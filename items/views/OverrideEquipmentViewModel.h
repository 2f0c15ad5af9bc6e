/*
 * Pairs a view model that takes one slot's icon and background from an override group with a
 * component that shows them. The pictures are fixed at construction and there is no reactive link,
 * so a changed look needs a new view model and another Init.
 */
#pragma once

#include <string>

#include "items/catalogue/EquipmentVisualOverridesSettings.h"
#include "items/inventory/EquipmentSlot.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Tundralis {

// The fixed picture of a slot whose look an override group (the thermal
// suit) replaces.
class IOverrideEquipmentViewModel {
public:
    virtual ~IOverrideEquipmentViewModel() = default;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& Background() const = 0;
};

class OverrideEquipmentViewModel final : public IOverrideEquipmentViewModel {
public:
    // A slot without an entry in the group leaves both strings empty. The strings are copied, so
    // the group need not outlive the view model.
    OverrideEquipmentViewModel(const EquipmentVisualOverridesGroupSettings& group, EquipmentSlot slot) {
        if (const EquipmentVisualOverrideSettings* entry = group.Get(slot)) {
            _icon = entry->Icon;
            _background = entry->IconBackground;
        }
    }
    const std::string& Icon() const override { return _icon; }
    const std::string& Background() const override { return _background; }

private:
    std::string _icon;
    std::string _background;
};

class OverrideEquipmentView : public Engine::Component {
public:
    ENGINE_CLASS(OverrideEquipmentView, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void Init(const IOverrideEquipmentViewModel& viewModel);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _background;
};

}  // namespace Tundralis

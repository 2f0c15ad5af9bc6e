#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::UICore {

class UIToggle;

// Makes its toggles radio buttons: a click on one turns it on and every
// other off. The list is wired while the group is enabled, so change it only
// while the group is disabled.
class UITogglesGroup : public Engine::Component {
public:
    ENGINE_CLASS(UITogglesGroup, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // −1 when none is selected.
    int ActiveToggleIndex() const { return _activeToggleIndex; }
    // Every toggle i is set to (i == index); an index outside the list turns all off.
    void SetActiveToggle(int index);
    // The toggle's position, −1 when it is not in the group.
    void SetActiveToggle(const UIToggle* toggle);
    void RegisterToggle(UIToggle* toggle);
    void UnregisterAllToggles() { _toggles.clear(); }

    bool GetSelectFirstByDefault() const { return _selectFirstByDefault; }
    void SetSelectFirstByDefault(bool select) { _selectFirstByDefault = select; }
    size_t ToggleCount() const { return _toggles.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _selectFirstByDefault = true;
    std::vector<Engine::Ref<UIToggle>> _toggles;
    std::vector<ButtonClickListening> _clickListeners;
    int _activeToggleIndex = -1;
};

}  // namespace Brask::UICore

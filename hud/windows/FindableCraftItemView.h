#pragma once

#include "hud/windows/CraftItemView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

// A requirement cell with a find button: its icon shows while the player is
// short of the item, and a tap leads to where the item can be obtained.
class FindableCraftItemView : public CraftItemView {
public:
    ENGINE_CLASS(FindableCraftItemView, CraftItemView)
    void ReadFields(Engine::FieldReader& fields) override;

    void SetHasEnough(bool hasEnough) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFindButtonClick();

    Engine::Ref<Brask::UICore::UIButton> _findButton;
    Engine::Ref<Engine::GameObject> _findIcon;
};

}  // namespace Tundralis::UI

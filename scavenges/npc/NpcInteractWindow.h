#pragma once

#include <functional>
#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/world/WorldWindow.h"

namespace Engine {
class Image;
}

namespace Tundralis::Gameplay {

// The world-space prompt over a rescued or trading NPC: its picture and one button.
class NpcInteractWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(NpcInteractWindow, WorldWindow)
    // `_buttonStart`, `_npcImage`.
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::function<void()> clickEvent, const std::string& npcSprite);
    // Runs the kept action.
    void OnButtonClick();
    const std::string& NpcSprite() const { return _npcSprite; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _buttonStart;
    Engine::Ref<Engine::Image> _npcImage;
    std::function<void()> _onButtonClick;
    std::string _npcSprite;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::Gameplay

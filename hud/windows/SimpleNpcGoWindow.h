#pragma once

#include <memory>

#include "hud/windows/SimpleButtonGoWindow.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

// The one-button prompt over an NPC, with the NPC's name above the button; a
// plain prompt view model shows no name.
class SimpleNpcGoWindow : public SimpleButtonGoWindow {
public:
    ENGINE_CLASS(SimpleNpcGoWindow, SimpleButtonGoWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISimpleButtonGoWindowViewModel> viewModel) override;
    Engine::Text* NpcNameLabel() const { return _npcName.Get(); }

private:
    Engine::Ref<Engine::Text> _npcName;
};

}  // namespace Tundralis::UI

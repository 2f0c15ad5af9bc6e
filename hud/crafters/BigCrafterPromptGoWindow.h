#pragma once

#include <memory>

#include "hud/crafters/CrafterPromptGoWindow.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

// The big crafter's prompt: the crafter prompt with the NPC's name.
class BigCrafterPromptGoWindow : public CrafterPromptGoWindow {
public:
    ENGINE_CLASS(BigCrafterPromptGoWindow, CrafterPromptGoWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICrafterPromptGoWindowViewModel> viewModel) override;

private:
    Engine::Ref<Engine::Text> _nameLabel;
};

}  // namespace Tundralis::UI

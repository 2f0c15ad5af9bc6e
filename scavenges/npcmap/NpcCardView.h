#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

class INpcCardViewModel;

// An NPC card: the picture, four texts and the new tag, written once.
class NpcCardView : public Engine::Component {
public:
    ENGINE_CLASS(NpcCardView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(const INpcCardViewModel& viewModel);

private:
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Text> _level;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Text> _information;
    Engine::Ref<Engine::GameObject> _newTag;
};

}  // namespace Tundralis::UI

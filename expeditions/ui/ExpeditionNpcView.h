#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "scavenges/NpcType.h"

namespace Tundralis::Gameplay {

class IExpeditionNpcViewModel;

// One NPC of the strip, set by the designer to its type: shown while it is
// the target or rescued, with a circle on the target and a checkmark on the rescued.
class ExpeditionNpcItemView : public Engine::Component {
public:
    ENGINE_CLASS(ExpeditionNpcItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    Tundralis::NpcType Type() const { return _npcType; }
    void Bind(bool enabled, bool target, bool passed);
    void HideMarks();

private:
    Tundralis::NpcType _npcType = Tundralis::NpcType::None;
    Engine::Ref<Engine::Image> _nameImage;
    Engine::Ref<Engine::Image> _circleImage;
    Engine::Ref<Engine::Image> _checkmarkImage;
};

// The strip of NPC items; an item view without an NPC item keeps its authored look.
class ExpeditionNpcView : public Engine::Component {
public:
    ENGINE_CLASS(ExpeditionNpcView, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void Init(const IExpeditionNpcViewModel& viewModel);
    void HideAll();

private:
    std::vector<Engine::Ref<ExpeditionNpcItemView>> _items;
};

}  // namespace Tundralis::Gameplay

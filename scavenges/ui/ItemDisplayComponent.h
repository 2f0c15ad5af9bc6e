#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "scavenges/ui/ScavengeEntranceReward.h"

namespace Tundralis {

// One findable item of the entrance window: a blueprint shows its icon
// large, anything else small, over the item's background.
class ItemDisplayComponent : public Engine::Component {
public:
    ENGINE_CLASS(ItemDisplayComponent, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(const ScavengeEntranceReward& reward);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _iconBig;
    Engine::Ref<Engine::Image> _background;
};

}  // namespace Tundralis

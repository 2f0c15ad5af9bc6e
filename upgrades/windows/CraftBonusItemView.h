#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

class ICraftBonusItemViewModel;

// A bonus item cell: icon, background and the amount as a plain number.
class CraftBonusItemView : public Engine::Component {
public:
    ENGINE_CLASS(CraftBonusItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(const ICraftBonusItemViewModel& viewModel);
    Engine::Image* BonusItemIcon() const { return _bonusItemIcon.Get(); }

private:
    Engine::Ref<Engine::Image> _bonusItemIcon;
    Engine::Ref<Engine::Image> _bgIcon;
    Engine::Ref<Engine::Text> _itemCount;
};

}  // namespace Tundralis::UI

#pragma once

#include <memory>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scavenges/npcmap/INpcMapItemViewModel.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class NpcMapItemButtonView;

// One NPC of the map: portrait, name and its buttons (made from the template
// only when more are wanted, the surplus hidden, never destroyed).
class NpcMapItemView : public Engine::Component {
public:
    ENGINE_CLASS(NpcMapItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<INpcMapItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    INpcMapItemViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<NpcMapItemButtonView>>& ButtonViews() const { return _buttons; }

private:
    Engine::Ref<Engine::Image> _npcIcon;
    Engine::Ref<Engine::Text> _npcName;
    const Engine::Template* _npcButtonView = nullptr;
    Engine::Ref<Engine::RectTransform> _content;
    std::vector<Engine::Ref<NpcMapItemButtonView>> _buttons;
    std::shared_ptr<INpcMapItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI

#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scavenges/npcmap/INpcMapWindowViewModel.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class NpcMapItemView;

// The NPC map's screen window: an entry view per NPC (made from the template
// only when more are wanted, the surplus hidden, kept for the next opening),
// scrolling only with more than four entries, and the back button.
class NpcMapWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(NpcMapWindow, Window)
    static constexpr size_t MaxEntriesWithoutScrolling = 4;
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<INpcMapWindowViewModel> viewModel);
    INpcMapWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<NpcMapItemView>>& ItemViews() const { return _items; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBackClick();

    const Engine::Template* _crafterItem = nullptr;
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    std::vector<Engine::Ref<NpcMapItemView>> _items;
    std::shared_ptr<INpcMapWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI

#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::UICore {
class IHintsOwner;
}
namespace Engine {
class Template;
}

namespace Tundralis {

class IScavengeMapLocationViewModel;

// One place on the scavenge map: picture, title, NPC picture, up to
// `_maxResourceCount` resource icons, the level badge and the button while
// unlocked, the locked look otherwise; a scavenge location gets its hint target.
class ScavengeMapLocationView : public Engine::Component {
public:
    ENGINE_CLASS(ScavengeMapLocationView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IScavengeMapLocationViewModel> viewModel, Brask::UICore::IHintsOwner* hintsOwner);
    void OnButtonClick();
    IScavengeMapLocationViewModel* ViewModel() const { return _viewModel.get(); }
    // The resource icons made so far (some may be hidden).
    const std::vector<Engine::Ref<Engine::Image>>& ResourceImages() const { return _resourceImages; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawResources();

    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<Engine::Image> _locationIcon;
    Engine::Ref<Engine::Image> _npcIcon;
    Engine::Ref<Engine::GameObject> _levelItem;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Text> _locationNameText;
    Engine::Ref<Engine::Text> _inactiveLocationNameText;
    Engine::Ref<Engine::Text> _locationNameTextInactive;
    Engine::Ref<Engine::GameObject> _inactiveButtonState;
    Engine::Ref<Engine::RectTransform> _hintTarget;
    Engine::Ref<Engine::Transform> _resourceContainer;
    const Engine::Template* _resourceImage = nullptr;
    int _maxResourceCount = 2;
    std::shared_ptr<IScavengeMapLocationViewModel> _viewModel;
    std::vector<Engine::Ref<Engine::Image>> _resourceImages;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis

#pragma once

#include <memory>

#include "hud/windows/ICraftWorldWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis {
class ICompleteViewModel;
class IProgressViewModel;
}  // namespace Tundralis

namespace Tundralis::UI {

class AdIcon;
class CompleteView;
class ProgressView;

// A station's world window: the craft, get-resource and claim buttons, the
// running-craft panel (the shared progress view: icon, tier, count, fill and
// time left), the finished-craft panel (the shared complete view: icon, tier,
// name and count) and the advert resource's badge. Panels and buttons follow their flags with the
// appear animation; the derived windows add their offer panel.
class CraftWorldWindowBase : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(CraftWorldWindowBase, WorldWindow)
    static constexpr float AppearDuration = 0.35f;
    void ReadFields(Engine::FieldReader& fields) override;

    virtual void Init(std::shared_ptr<ICraftWorldWindowViewModel> viewModel);
    ICraftWorldWindowViewModel* ViewModel() const { return _viewModel.get(); }

    struct Parts {
        Brask::UICore::UIButton* craftButton = nullptr;
        Brask::UICore::UIButton* getResourceButton = nullptr;
        Brask::UICore::UIButton* claimButton = nullptr;
        ProgressView* craftProgressView = nullptr;
        CompleteView* craftCompleteView = nullptr;
        Engine::Image* itemsForAdIcon = nullptr;
        Engine::Text* itemsForAdLabel = nullptr;
        AdIcon* getItemsAdIcon = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnBecomeVisible() override;
    void OnBecomeInvisible() override;
    void OnEnable() override;
    void OnDisable() override;
    // The button wiring, which the derived windows extend.
    virtual void OnEnabled();
    virtual void OnDisabled();
    static void Appear(Engine::GameObject* object, bool visible);

    std::shared_ptr<ICraftWorldWindowViewModel> _viewModel;

private:
    void HandleCraftClick();
    void HandleGetResourceClick();
    void HandleClaimClick();
    void ShowProgress(bool visible);
    void ShowCompleted(bool visible);
    void BindProgress(std::shared_ptr<IProgressViewModel> progress);
    void BindCompleted(const std::shared_ptr<ICompleteViewModel>& completed);

    Engine::Ref<Brask::UICore::UIButton> _craftButton;
    Engine::Ref<Brask::UICore::UIButton> _getResourceButton;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<ProgressView> _craftProgressView;
    Engine::Ref<CompleteView> _craftCompleteView;
    Engine::Ref<Engine::Image> _itemsForAdIcon;
    Engine::Ref<Engine::Text> _itemsForAdLabel;
    Engine::Ref<AdIcon> _getItemsAdIcon;
};

}  // namespace Tundralis::UI

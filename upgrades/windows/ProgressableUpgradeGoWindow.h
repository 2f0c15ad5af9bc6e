/*
 * Declares a window that holds references to its authored parts, shares ownership of its view
 * model and borrows the models. ReadFields names the parts, Init binds the view model to them, and
 * the protected overrides carry engine events back to it. The private Bind methods are shared by
 * the callbacks for flags and for replaced view models, so both fill a section in the same way.
 */
#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/world/WorldWindow.h"
#include "upgrades/windows/IProgressableUpgradeGoWindowViewModel.h"

namespace Tundralis::UI {
class AdIcon;
}

namespace Tundralis {

// Forward declarations are enough, as this header only names these types in references and
// pointers; the source file includes their full definitions.
class IModelsHolder;
class ProgressableUpgradeAvailableView;
class ProgressableUpgradeCompletedView;
class ProgressableUpgradeProgressView;

// The world window over a progressable station: the offer, running and
// finished sections, the upgrade, claim, skip and advert-item buttons, each
// following its flag with the appear animation.
class ProgressableUpgradeGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(ProgressableUpgradeGoWindow, WorldWindow)
    static constexpr float AppearDuration = 0.35f;
    void ReadFields(Engine::FieldReader& fields) override;

    // The models reach the offer's type view (null: a type view without them).
    void Init(std::shared_ptr<IProgressableUpgradeGoWindowViewModel> viewModel, IModelsHolder* models = nullptr);
    // Null until Init is given a view model. The pointer is borrowed and lasts only as long as
    // something shares ownership of the view model.
    IProgressableUpgradeGoWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnBecomeVisible() override;
    void OnBecomeInvisible() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Static because it uses nothing but its arguments and AppearDuration.
    static void Appear(Engine::GameObject* part, bool visible);
    void BindProgress(const std::shared_ptr<IProgresableUpgradeProgressViewModel>& progress);
    void BindCompleted(const std::shared_ptr<IProgressableUpgradeCompletedViewModel>& completed);
    void OnUpgradeClick();
    void OnClaimClick();
    void OnSkipClick();
    void OnGetResourceClick();

    // The parts may be missing or destroyed, so the code calls Get() at each use and checks the
    // result instead of keeping raw pointers.
    Engine::Ref<Brask::UICore::UIButton> _upgradeButton;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Brask::UICore::UIButton> _skipTimeButton;
    Engine::Ref<Brask::UICore::UIButton> _getResourceButton;
    Engine::Ref<ProgressableUpgradeAvailableView> _upgradeAvailableView;
    Engine::Ref<ProgressableUpgradeProgressView> _inProgressView;
    Engine::Ref<ProgressableUpgradeCompletedView> _completedView;
    Engine::Ref<Engine::Image> _itemsForAdIcon;
    Engine::Ref<Engine::Text> _itemsForAdLabel;
    Engine::Ref<UI::AdIcon> _getItemsAdIcon;
    std::shared_ptr<IProgressableUpgradeGoWindowViewModel> _viewModel;
    // Not owned. It is handed on whenever an offer is bound, so it must stay valid for as long as
    // the subscriptions can fire.
    IModelsHolder* _models = nullptr;
};

}  // namespace Tundralis

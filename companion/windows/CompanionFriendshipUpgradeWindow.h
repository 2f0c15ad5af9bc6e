#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis {

class ICompanionFriendshipUpgradeWindowViewModel;

// Over the dog in the states that offer a petting for a price: the call to
// action, a free and a paid petting with the points each gives; the paid
// label turns to the warning colour while the price is not owned. Fields:
// `_contentText`, `_freeButton`, `_paidButton`, `_priceIcon`, `_headerIcon`,
// `_freePointsLabel`, `_paidPointsLabel`, `_paidButtonLabel`,
// `_freeButtonLabel` (paths), `_warningColor` (red).
class CompanionFriendshipUpgradeWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(CompanionFriendshipUpgradeWindow, WorldWindow)

    struct Parts {
        Engine::Text* contentText = nullptr;
        Brask::UICore::UIButtonWithVisuals* freeButton = nullptr;
        Brask::UICore::UIButtonWithVisuals* paidButton = nullptr;
        Engine::Image* priceIcon = nullptr;
        Engine::Image* headerIcon = nullptr;
        Engine::Text* freePointsLabel = nullptr;
        Engine::Text* paidPointsLabel = nullptr;
        Engine::Text* paidButtonLabel = nullptr;
        Engine::Text* freeButtonLabel = nullptr;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void SetParts(const Parts& parts);

    void Init(std::shared_ptr<ICompanionFriendshipUpgradeWindowViewModel> viewModel);
    ICompanionFriendshipUpgradeWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const Engine::Color& WarningColor() const { return _warningColor; }
    const Engine::Color& InitialLabelColor() const { return _initialLabelColor; }

    void OnFreeButtonClicked();
    void OnPaidButtonClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateButtons();
    void TakeInitialLabelColor();

    Engine::Ref<Engine::Text> _contentText;
    Engine::Ref<Brask::UICore::UIButtonWithVisuals> _freeButton;
    Engine::Ref<Brask::UICore::UIButtonWithVisuals> _paidButton;
    Engine::Ref<Engine::Image> _priceIcon;
    Engine::Ref<Engine::Image> _headerIcon;
    Engine::Ref<Engine::Text> _freePointsLabel;
    Engine::Ref<Engine::Text> _paidPointsLabel;
    Engine::Ref<Engine::Text> _paidButtonLabel;
    Engine::Ref<Engine::Text> _freeButtonLabel;
    Engine::Color _warningColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _initialLabelColor = Engine::Color::White();
    bool _initialColorTaken = false;
    std::shared_ptr<ICompanionFriendshipUpgradeWindowViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _freeClick;
    Brask::UICore::ButtonClickListening _paidClick;
};

}  // namespace Tundralis

#pragma once

#include <memory>

#include "companion/windows/AbilityGroupsList.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"
#include "ui_framework/world/WorldWindow.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Tundralis {

class IFriendshipInspectViewModel;
class ProgressBarViewAnimated;

// The bonding window over the dog: level, points bar, the unlocked upgrades
// (one group without level) and the coming ones (the next level's group,
// then one "Locked" line per later level), the free petting button and the
// pet shop button. Fields: `_progressBarView`, `_freeButton`, `_shopButton`,
// `_shopIcon`, `_shopLabel`, `_levelLabel`, `_freeButtonLabel`,
// `_freeAmountLabel`, `_abilitiesHolder`, `_scrollRect` (paths) and
// `_unlockedGroupTemplate`, `_lockedGroupTemplate`, `_hiddenGroupTemplate` (template names).
class FriendshipInspectWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(FriendshipInspectWindow, WorldWindow)

    struct Parts {
        ProgressBarViewAnimated* progressBar = nullptr;
        Brask::UICore::UIButtonWithVisuals* freeButton = nullptr;
        Brask::UICore::UIButton* shopButton = nullptr;
        Engine::Image* shopIcon = nullptr;
        Engine::Text* shopLabel = nullptr;
        Engine::Text* levelLabel = nullptr;
        Engine::Text* freeButtonLabel = nullptr;
        Engine::Text* freeAmountLabel = nullptr;
        AbilityGroupsList::Templates groups;
        Engine::Transform* abilitiesHolder = nullptr;
        Engine::ScrollRect* scrollRect = nullptr;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void SetParts(const Parts& parts);

    void Init(std::shared_ptr<IFriendshipInspectViewModel> viewModel);
    IFriendshipInspectViewModel* ViewModel() const { return _viewModel.get(); }
    const AbilityGroupsList& Groups() const { return _groups; }

    void OnFreeButtonClicked();
    void OnShopButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowingCompleted() override;

private:
    void UpdateButtons();
    void SetLevel(int level);
    void RedrawUnlocked();
    void RedrawLocked();

    Engine::Ref<ProgressBarViewAnimated> _progressBarView;
    Engine::Ref<Brask::UICore::UIButtonWithVisuals> _freeButton;
    Engine::Ref<Brask::UICore::UIButton> _shopButton;
    Engine::Ref<Engine::Image> _shopIcon;
    Engine::Ref<Engine::Text> _shopLabel;
    Engine::Ref<Engine::Text> _levelLabel;
    Engine::Ref<Engine::Text> _freeButtonLabel;
    Engine::Ref<Engine::Text> _freeAmountLabel;
    AbilityGroupsList::Templates _templates;
    Engine::Ref<Engine::Transform> _abilitiesHolder;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    AbilityGroupsList _groups;
    std::shared_ptr<IFriendshipInspectViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _freeClick;
    Brask::UICore::ButtonClickListening _shopClick;
};

}  // namespace Tundralis

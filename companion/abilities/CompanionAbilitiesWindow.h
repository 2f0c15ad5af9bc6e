#pragma once

#include <memory>

#include "companion/windows/AbilityGroupsList.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Engine {
class Transform;
}

namespace Tundralis {

class ICompanionAbilityWindowViewModel;

// The full-screen list of a progressable's abilities: what its level has
// unlocked, the next level's abilities, then one "Locked" line per later
// level. Fields `_abilitiesHolder`, `_scrollRect`, `_backButton` (paths),
// `_unlockedGroupTemplate`, `_lockedGroupTemplate`, `_hiddenGroupTemplate` (template names).
class CompanionAbilitiesWindow : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(CompanionAbilitiesWindow, UIEntity)

    void ReadFields(Engine::FieldReader& fields) override;
    void SetParts(const AbilityGroupsList::Templates& groups, Engine::Transform* holder, Engine::ScrollRect* scrollRect,
                  Brask::UICore::UIButton* backButton);

    void Init(std::shared_ptr<ICompanionAbilityWindowViewModel> viewModel);
    ICompanionAbilityWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const AbilityGroupsList& Groups() const { return _groups; }

    void OnBackButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AbilityGroupsList::Templates _templates;
    Engine::Ref<Engine::Transform> _abilitiesHolder;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    AbilityGroupsList _groups;
    std::shared_ptr<ICompanionAbilityWindowViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _backClick;
};

}  // namespace Tundralis

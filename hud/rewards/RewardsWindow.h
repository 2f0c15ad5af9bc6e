#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "audio/game/AuthoredSounds.h"
#include "hud/rewards/IIdleLootRewardInspectWindowViewModel.h"
#include "items/views/InventoryItemView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

// The shared tap-to-continue screen: the header opens, the items pop in one
// after the other, the prompt fades in and pulses; a tap (also during the
// reveal) hides the window and sends each item flying from where its view
// stands. Item views are made from the template only when more are needed
// and reused between openings.
class RewardsWindow : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(RewardsWindow, UIEntity)
    static constexpr float HeaderLinesDuration = 0.28f;
    static constexpr float TitleDuration = 0.14f;
    static constexpr float ItemDuration = 0.14f;
    static constexpr float FirstItemLead = -0.046666667f;
    static constexpr float BetweenItems = -0.093333334f;
    static constexpr float PromptFadeDuration = 0.6f;
    static constexpr float PromptPulseAlpha = 0.5f;
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IIdleLootRewardInspectWindowViewModel> viewModel);
    void OnTapToContinuePressed();

    const std::vector<Engine::Ref<InventoryItemView>>& CreatedItemViews() const { return _instantiatedPreviewItemViews; }
    const std::vector<Engine::RectTransform*>& ItemRects() const { return _initializedItemRectTransforms; }
    bool IsRevealing() const { return _appearingSequence.IsActive(); }
    bool IsPromptPulsing() const { return _ttcAlphaLoopTween.IsActive(); }

    struct Parts {
        Engine::RectTransform* leftHeaderLine = nullptr;
        Engine::RectTransform* rightHeaderLine = nullptr;
        Engine::RectTransform* centerHeaderText = nullptr;
        Engine::CanvasGroup* tapToContinue = nullptr;
        Engine::RectTransform* windowRect = nullptr;
        Engine::RectTransform* lootGridRect = nullptr;
        const Engine::Template* itemViewTemplate = nullptr;
        Brask::UICore::UIButton* tapToContinueButton = nullptr;
        KorvaneAudio::SoundEffect* itemAppearSfx = nullptr;
    };
    // What the template authors, for windows built in code (before enabling).
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RedrawPreviewItemViews();
    void InitItem(InventoryItemView& view, const std::shared_ptr<IInventoryItemViewModel>& preview);
    void AnimateInitializedItems();

    Engine::Ref<Engine::RectTransform> _leftHeaderLine;
    Engine::Ref<Engine::RectTransform> _rightHeaderLine;
    Engine::Ref<Engine::RectTransform> _centerHeaderText;
    Engine::Ref<Engine::CanvasGroup> _tapToContinueCanvasGroup;
    Engine::Ref<Engine::RectTransform> _windowRect;
    Engine::Ref<Engine::RectTransform> _lootGridRect;
    const Engine::Template* _inventoryItemViewTemplate = nullptr;
    Engine::Ref<Brask::UICore::UIButton> _tapToContinueButton;
    // Not played: the window reaches no audio playback yet.
    KorvaneAudio::AuthoredSounds _authoredSounds;
    Engine::Ref<KorvaneAudio::SoundEffect> _itemAppearSfx;
    glm::vec3 _defaultItemScale{0.85f, 0.85f, 0.85f};
    std::vector<Engine::Ref<InventoryItemView>> _instantiatedPreviewItemViews;
    std::vector<Engine::RectTransform*> _initializedItemRectTransforms;
    std::shared_ptr<IIdleLootRewardInspectWindowViewModel> _viewModel;
    Engine::Sequence _appearingSequence;
    Engine::Tween _ttcAlphaLoopTween;
    Brask::UICore::ButtonClickListening _tapAction;
    // The authored sizes the reveal grows to, taken once.
    glm::vec3 _leftLineScale{1.0f};
    glm::vec3 _rightLineScale{1.0f};
    glm::vec3 _titleScale{1.0f};
    bool _scalesTaken = false;
};

}  // namespace Tundralis::UI

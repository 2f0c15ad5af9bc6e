/*
 * Shows a list of rewards with a timed reveal and sends the items flying on a tap. Init first
 * matches the item views to the previews, reusing old views, and then builds one sequence on a
 * running time offset: header lines, title, items, prompt. The end of that sequence starts the
 * prompt's endless pulse. The reveal shrinks what it is about to grow, so full sizes must be known
 * beforehand: item scales are reset on each Init, header scales are remembered from the first.
 */
#include "hud/rewards/RewardsWindow.h"

#include <utility>

#include "audio/playback/SoundContext.h"
#include "audio/playback/SoundEffect.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void RewardsWindow::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_leftHeaderLine", _leftHeaderLine);
    fields.Reference("_rightHeaderLine", _rightHeaderLine);
    fields.Reference("_centerHeaderText", _centerHeaderText);
    fields.Reference("_tapToContinueCanvasGroup", _tapToContinueCanvasGroup);
    fields.Reference("_windowRect", _windowRect);
    fields.Reference("_lootGridRect", _lootGridRect);
    _inventoryItemViewTemplate = fields.TemplateRef("_inventoryItemViewTemplate");
    fields.Reference("_tapToContinueButton", _tapToContinueButton);
    _itemAppearSfx = _authoredSounds.Read(fields, "_itemAppearSfx");
    _defaultItemScale = fields.Vec3("_defaultItemScale", _defaultItemScale);
}

void RewardsWindow::SetParts(const Parts& parts) {
    _leftHeaderLine = parts.leftHeaderLine;
    _rightHeaderLine = parts.rightHeaderLine;
    _centerHeaderText = parts.centerHeaderText;
    _tapToContinueCanvasGroup = parts.tapToContinue;
    _windowRect = parts.windowRect;
    _lootGridRect = parts.lootGridRect;
    _inventoryItemViewTemplate = parts.itemViewTemplate;
    _tapToContinueButton = parts.tapToContinueButton;
    _itemAppearSfx = parts.itemAppearSfx;
}

void RewardsWindow::OnEnable() {
    UIEntity::OnEnable();
    _tapAction.Listen(_tapToContinueButton.Get(), {this, &RewardsWindow::OnTapToContinuePressed});
}

void RewardsWindow::OnDisable() {
    _tapAction.Stop();
    // Every item ends at its full size; then the pulse the completion started stops where it is.
    _appearingSequence.Complete(true);
    _appearingSequence.Kill();
    // Has to follow Complete, whose callback creates this tween; killed earlier, the pulse would
    // go on after the window is disabled.
    _ttcAlphaLoopTween.Kill();
    UIEntity::OnDisable();
}

void RewardsWindow::Init(std::shared_ptr<IIdleLootRewardInspectWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The order matters: the animation reads the rectangles and scales that the redraw sets up.
    RedrawPreviewItemViews();
    AnimateInitializedItems();
}

void RewardsWindow::RedrawPreviewItemViews() {
    // Holds plain pointers to the views in use now and is rebuilt on each redraw, so views left
    // over from a longer list take no part in the reveal or the flights.
    _initializedItemRectTransforms.clear();
    static const IIdleLootRewardInspectWindowViewModel::Previews none;
    // No view model counts as an empty list, which hides all views.
    const auto& previews = _viewModel != nullptr ? _viewModel->ItemPreviews() : none;
    size_t i = 0;
    // Existing views are used first and i carries on into the next loop: with 3 views and 5
    // previews, 0 to 2 are reused and 3 and 4 are made.
    for (; i < previews.size() && i < _instantiatedPreviewItemViews.size(); ++i)
        if (InventoryItemView* view = _instantiatedPreviewItemViews[i].Get()) InitItem(*view, previews[i]);
    for (; i < previews.size(); ++i) {
        if (_inventoryItemViewTemplate == nullptr) break;
        // Without a grid the new views go directly under the window.
        Engine::Transform* grid = _lootGridRect.Get() != nullptr ? _lootGridRect->GetTransform() : GetTransform();
        Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*_inventoryItemViewTemplate, grid);
        auto* view = made != nullptr ? made->GetComponent<InventoryItemView>() : nullptr;
        if (view == nullptr) break;
        _instantiatedPreviewItemViews.emplace_back(view);
        InitItem(*view, previews[i]);
    }
    // Surplus views are hidden and kept for a later opening: with 5 views and 2 previews, views 2
    // to 4 go dark.
    for (size_t k = previews.size(); k < _instantiatedPreviewItemViews.size(); ++k)
        if (InventoryItemView* view = _instantiatedPreviewItemViews[k].Get()) view->GetGameObject()->SetActive(false);
}

void RewardsWindow::InitItem(InventoryItemView& view, const std::shared_ptr<IInventoryItemViewModel>& preview) {
    view.Init(preview, this, false, nullptr);
    // A reused view may still be at zero or half grown from a reveal that was cut off;
    // AnimateInitializedItems takes the scale set here as the full size.
    view.GetTransform()->SetLocalScale(_defaultItemScale);
    if (auto* rect = view.GetGameObject()->GetComponent<Engine::RectTransform>())
        _initializedItemRectTransforms.push_back(rect);
}

void RewardsWindow::AnimateInitializedItems() {
    // An earlier reveal or pulse would go on driving the same transforms and the prompt's alpha,
    // so both end before new start values are set.
    _appearingSequence.Kill();
    _ttcAlphaLoopTween.Kill();
    Engine::RectTransform* left = _leftHeaderLine.Get();
    Engine::RectTransform* right = _rightHeaderLine.Get();
    Engine::RectTransform* title = _centerHeaderText.Get();
    // Read before the first reveal shrinks anything. A later read could catch a header part in the
    // middle of growing and take that smaller size as its full one.
    if (!_scalesTaken) {
        if (left != nullptr) _leftLineScale = left->GetTransform()->GetLocalScale();
        if (right != nullptr) _rightLineScale = right->GetTransform()->GetLocalScale();
        if (title != nullptr) _titleScale = title->GetTransform()->GetLocalScale();
        _scalesTaken = true;
    }
    Engine::CanvasGroup* prompt = _tapToContinueCanvasGroup.Get();
    if (prompt != nullptr) prompt->SetAlpha(1.0f);

    _appearingSequence = Engine::Tweens::NewSequence();
    // Each step grows from nothing to its authored size; the start values are set now.
    auto growX = [](Engine::RectTransform* line, glm::vec3 full) {
        Engine::Transform& transform = *line->GetTransform();
        // Only the width starts at zero; height and depth keep their full scale, so the line opens
        // sideways.
        transform.SetLocalScale(glm::vec3(0.0f, full.y, full.z));
        return Engine::TransformTweens::Scale(transform, full, HeaderLinesDuration).SetEase(Engine::Ease::InCirc);
    };
    // Both lines are inserted at time 0 and therefore open together.
    if (left != nullptr) _appearingSequence.Insert(0.0f, growX(left, _leftLineScale));
    if (right != nullptr) _appearingSequence.Insert(0.0f, growX(right, _rightLineScale));
    float at = HeaderLinesDuration;
    if (title != nullptr) {
        title->GetTransform()->SetLocalScale(glm::vec3(0.0f));
        _appearingSequence.Insert(at, Engine::TransformTweens::Scale(*title->GetTransform(), _titleScale, TitleDuration)
                                          .SetEase(Engine::Ease::OutBack));
    }
    // The lead is negative, so the first item starts shortly before the title is done: 0.28 + 0.14
    // - 0.047 gives about 0.373 s. Items then follow about 0.047 s apart. Three items start at
    // about 0.373, 0.420 and 0.467 s, and the prompt begins at about 0.607 s. A missing title
    // doesn't change these times.
    at += TitleDuration + FirstItemLead;
    // Negative intervals: each item starts ItemDuration + BetweenItems after the one before.
    for (size_t i = 0; i < _initializedItemRectTransforms.size(); ++i) {
        Engine::RectTransform* rect = _initializedItemRectTransforms[i];
        Engine::Transform& transform = *rect->GetTransform();
        // Must be read before the next line sets the scale to zero.
        const glm::vec3 full = transform.GetLocalScale();
        transform.SetLocalScale(glm::vec3(0.0f));
        Engine::Ref<Engine::GameObject> item(rect->GetGameObject());
        // Switches on a reused view that an earlier, shorter list had hidden. The item and the
        // window are held by references tested at call time, as either may be gone by then.
        _appearingSequence.InsertCallback(at, [item, self = Engine::Ref<RewardsWindow>(this), sound = _itemAppearSfx] {
            if (Engine::GameObject* live = item.Get()) live->SetActive(true);
            if (KorvaneAudio::SoundEffect* effect = sound.Get(); effect != nullptr && self)
                effect->Play2D(KorvaneAudio::SoundContext::Of(*self.Get()));
        });
        _appearingSequence.Insert(at, Engine::TransformTweens::Scale(transform, full, ItemDuration).SetEase(Engine::Ease::OutBack));
        at += ItemDuration;
        // The overlap is left out after the last item, so the prompt waits until that item is at
        // full size.
        if (i + 1 < _initializedItemRectTransforms.size()) at += BetweenItems;
    }
    if (prompt != nullptr) {
        prompt->SetAlpha(0.0f);
        _appearingSequence.Insert(at, Engine::PropertyTweens::Alpha(*prompt, 1.0f, PromptFadeDuration));
    }
    Engine::Ref<Engine::CanvasGroup> weakPrompt(prompt);
    _appearingSequence.OnComplete([this, weakPrompt] {
        Engine::CanvasGroup* live = weakPrompt.Get();
        if (live == nullptr) return;
        // Fades between full and half alpha, 0.6 s each way, until it is killed by OnDisable or
        // the next reveal.
        _ttcAlphaLoopTween = Engine::PropertyTweens::Alpha(*live, PromptPulseAlpha, PromptFadeDuration)
                                 .SetLoops(-1, Engine::LoopType::Yoyo);
    });
}

void RewardsWindow::OnTapToContinuePressed() {
    if (_viewModel == nullptr) return;
    // The view model may be replaced while the window hides: keep this one for the flights.
    std::shared_ptr<IIdleLootRewardInspectWindowViewModel> viewModel = _viewModel;
    viewModel->HandleTapToContinue();
    // If hiding disables the window at once, OnDisable has already finished the reveal, and the
    // rectangles passed here are at full size even after an early tap.
    viewModel->FlyItem(_windowRect.Get(), _initializedItemRectTransforms);
}

}  // namespace Tundralis::UI

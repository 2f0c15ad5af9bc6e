/*
 * Fills a badge with the required level and an icon, then plays its entry and exit. Init builds
 * the rich-text label from the two authored style fields, so ReadFields has to run before it for
 * those to count. Showing plays a sound, fades the group in and, beside that fade, moves and
 * scales the root with two tweens held by this class. Hiding only fades the group out.
 */
#include "hud/worldspace/LowLevelView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/SoundEffect.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Invariant.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

namespace {

// The percentage as a plain number: float noise such as 120.00001 is no part of it.
std::string Percent(float ratio) {
    // Two decimals first, then trailing zeros and a bare point are trimmed: 1.2 gives "120.00",
    // then "120." and "120", while 1.255 gives "125.5". The point stops the trimming, so the zero
    // of 120 itself survives.
    std::string text = Engine::Invariant::ToFixed(static_cast<double>(ratio) * 100.0, 2);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string HexRGB(const Engine::Color& color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return text;
}

void LowLevelView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_root", _root);
    fields.Reference("_canvasGroup", _canvasGroup);
    fields.Reference("_levelRequirementLabel", _levelRequirementLabel);
    fields.Reference("_icon", _icon);
    _levelNumberSizeRatio = fields.Float("_levelNumberSizeRatio", _levelNumberSizeRatio);
    _levelNumberColor = fields.ColorValue("_levelNumberColor", _levelNumberColor);
}

std::string LowLevelView::GetRequirementLabel(int level) const {
    // With the default ratio and white, level 5 reads "LVL
    // <size=120%><color=#FFFFFF>5</color><size=100%> REQUIRED".
    return Brask::TextFormat::Format(RequirementTemplate, Percent(_levelNumberSizeRatio), HexRGB(_levelNumberColor),
                                     level);
}

void LowLevelView::Init(int requiredLevel, const std::string& icon) {
    if (Engine::Text* label = _levelRequirementLabel.Get()) label->SetText(GetRequirementLabel(requiredLevel));
    if (Engine::Image* image = _icon.Get()) image->SetSprite(icon);
}

std::optional<Engine::Sequence> LowLevelView::PlayShowAnimation() {
    // The failed hit's sound comes with the badge, also from a template without its animated parts.
    if (KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources())
        if (KorvaneAudio::Sounds* sounds = resources->GetSounds(); sounds != nullptr && sounds->HitLowLVL != nullptr)
            sounds->HitLowLVL->Play3D(GetTransform(), nullptr, 1.0f, 1.0f);
    Engine::RectTransform* root = _root.Get();
    std::optional<Engine::Sequence> sequence = FadeIn(_canvasGroup.Get(), 0.5f);
    // Without a group there is neither fade nor movement; without a root the fade plays alone.
    if (!sequence || root == nullptr) return sequence;
    sequence->SetEase(Engine::Ease::OutBack);
    // The content starts 50 below and half size, and rises back to where it was laid out.
    const float rootY = root->GetAnchoredPosition().y;
    Engine::RectTransform* own = RectTransform();
    const glm::vec2 ownPosition = own != nullptr ? own->GetAnchoredPosition() : glm::vec2(0.0f);
    // The start is taken from this view's own anchored position, the end from the root's: with the
    // view at y 0 and the root laid out at y 20, the root travels from -50 to 20. Only y is
    // tweened.
    root->SetAnchoredPosition(ownPosition + glm::vec2(0.0f, -50.0f));
    root->GetTransform()->SetLocalScale(glm::vec3(0.5f));
    // An earlier show's tweens are stopped before new ones drive the same position and scale.
    _rootMove.Kill();
    _rootScale.Kill();
    _rootMove = Engine::PropertyTweens::AnchoredPositionY(*root, rootY, 0.2f).SetEase(Engine::Ease::OutBack);
    _rootScale = Engine::TransformTweens::Scale(*root->GetTransform(), 1.0f, 0.2f).SetEase(Engine::Ease::OutBack);
    return sequence;
}

std::optional<Engine::Sequence> LowLevelView::PlayHideAnimation(HideCompletion completion) {
    return FadeOut(_canvasGroup.Get(), 0.5f, completion);
}

void LowLevelView::OnDestroy() {
    WorldSpaceUIEntity::OnDestroy();
    // These two are not part of the sequence the base class holds, so its cleanup does not reach
    // them.
    _rootMove.Kill();
    _rootScale.Kill();
}

}  // namespace Tundralis::UI

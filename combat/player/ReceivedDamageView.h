#pragma once

#include "hud/worldspace/WorldSpaceUIEntity.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A floating damage number over a hit target: the damage without its
// fraction, larger and golden for a critical hit; it rises while it fades in
// and rises further while it fades out. Fields: `_root`, `_canvasGroup`, `_damageLabel`.
class ReceivedDamageView : public UI::WorldSpaceUIEntity {
public:
    ENGINE_CLASS(ReceivedDamageView, WorldSpaceUIEntity)
    static constexpr int DefaultFontSize = 40;
    static constexpr int CritFontSize = 52;
    static Engine::Color DefaultColor() { return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f); }
    static Engine::Color CritColor() { return Engine::Color(1.0f, 0.73f, 0.0f, 1.0f); }

    void ReadFields(Engine::FieldReader& fields) override;
    void SetViews(Engine::RectTransform* root, Engine::CanvasGroup* group, Engine::Text* label);
    void Init(float damage, bool isCrit);

protected:
    std::optional<Engine::Sequence> PlayShowAnimation() override;
    std::optional<Engine::Sequence> PlayHideAnimation(UI::HideCompletion completion) override;

private:
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _damageLabel;
};

}  // namespace Tundralis::Gameplay

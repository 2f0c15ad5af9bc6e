#pragma once

#include <functional>
#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tundralis::Gameplay {

// The flamethrower's damage number over the avatar: "-12" with the fuel icon,
// bigger and golden on a crit; it fades in rising and fades out rising further.
class InflammableDamageView : public Engine::Component {
public:
    ENGINE_CLASS(InflammableDamageView, Component)
    static constexpr float DefaultFontSize = 50.0f;
    static constexpr float CritFontSize = 65.0f;
    static Engine::Color DefaultColor() { return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f); }
    static Engine::Color CritColor() { return Engine::Color(1.0f, 0.73f, 0.0f, 1.0f); }

    // The damage is shown truncated to a whole number.
    void Init(float damage, bool isCrit, const std::string& itemIcon);
    // The world-space element's show and hide animations.
    void ShowAnimation();
    void HideAnimation(std::function<void()> onComplete);

    void SetViews(Engine::RectTransform* root, Engine::CanvasGroup* group, Engine::Text* label, Engine::Image* image);
    // `_root`, `_canvasGroup`, `_damageLabel`, `_itemImage`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _damageLabel;
    Engine::Ref<Engine::Image> _itemImage;
};

}  // namespace Tundralis::Gameplay

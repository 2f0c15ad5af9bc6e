#pragma once

#include <optional>
#include <string>

#include "hud/worldspace/WorldSpaceUIEntity.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tundralis::UI {

// The badge shown over an object hit with a tool of too low a level: it
// names the level required, the number larger and in its own colour.
class LowLevelView final : public WorldSpaceUIEntity {
public:
    ENGINE_CLASS(LowLevelView, WorldSpaceUIEntity)
    static constexpr const char* RequirementTemplate =
        "LVL <size={0}%><color=#{1}>{2}</color><size=100%> REQUIRED";

    // Fields: "_root", "_canvasGroup", "_levelRequirementLabel", "_icon",
    // "_levelNumberSizeRatio" (1.2), "_levelNumberColor".
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(int requiredLevel, const std::string& icon);
    std::string GetRequirementLabel(int level) const;

protected:
    void OnDestroy() override;
    std::optional<Engine::Sequence> PlayShowAnimation() override;
    std::optional<Engine::Sequence> PlayHideAnimation(HideCompletion completion) override;

private:
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _levelRequirementLabel;
    Engine::Ref<Engine::Image> _icon;
    float _levelNumberSizeRatio = 1.2f;
    Engine::Color _levelNumberColor = Engine::Color::White();
    Engine::Tween _rootMove;
    Engine::Tween _rootScale;
};

// RRGGBB of a colour, without alpha.
std::string HexRGB(const Engine::Color& color);

}  // namespace Tundralis::UI

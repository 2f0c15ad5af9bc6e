#pragma once

#include <cstddef>
#include <vector>

#include "hud/worldspace/WorldSpaceUIEntity.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tundralis::UI {

class SpeechBubbleSettings;

// The balloon itself, pooled by the world-space UI model: pops open from
// scale 0 each time it is enabled.
class SpeechBubbleView final : public WorldSpaceUIEntity {
public:
    ENGINE_CLASS(SpeechBubbleView, WorldSpaceUIEntity)
    static constexpr float OpenSeconds = 0.25f;
    // Bytes the label holds without growing: more than any bubble text the
    // content has (its label fits two short lines), with room for translations.
    static constexpr std::size_t LabelCapacity = 256;

    // Fields: "_icon", "_background", "_arrow", "_decoration", "_label",
    // "_backgroundColorableElements" (paths).
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(const SpeechBubbleSettings& settings);
    void SetBgColor(const Engine::Color& color);

    Engine::Text* Label() const { return _label.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _arrow;
    Engine::Ref<Engine::Image> _decoration;
    std::vector<Engine::Ref<Engine::Image>> _backgroundColorableElements;
    Engine::Ref<Engine::Text> _label;
    Engine::Tween _openAnimation;
    bool _hasOpenAnimation = false;
};

}  // namespace Tundralis::UI

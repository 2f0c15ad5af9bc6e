#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Tundralis::UI {

// The flipbook flash of a bar item whose amount rose: the frames 0.025 s
// each in the item's colour at alpha 0.65, then gone. The sequence is kept
// and restarted by the next rise.
class ResourcePanelItemEffect : public Engine::Component {
public:
    ENGINE_CLASS(ResourcePanelItemEffect, Component)
    static constexpr float SpriteDisplayTime = 0.025f;
    static constexpr float InitialAlpha = 0.65f;
    static constexpr float FadeSeconds = 0.01f;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(const Engine::Color& color) { _color = color; }
    void Play();

    void SetViews(Engine::Image* image, std::vector<std::string> sprites);
    bool IsPlaying() const { return _animation.IsPlaying(); }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> _image;
    std::vector<std::string> _sprites;
    Engine::Color _color = Engine::Color::White();
    Engine::Sequence _animation;
};

}  // namespace Tundralis::UI

/*
 * Flips an image through its sprites with a tween sequence, fades it out and keeps the sequence
 * for later plays. Play builds the sequence when none is active and otherwise restarts it.
 * OnDestroy kills it, because its callbacks hold a raw pointer to this object.
 */
#include "hud/bar/ResourcePanelItemEffect.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void ResourcePanelItemEffect::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_image", _image);
    _sprites = fields.Strings("_sprites");
    _color = fields.ColorValue("_color", _color);
}

void ResourcePanelItemEffect::SetViews(Engine::Image* image, std::vector<std::string> sprites) {
    _image = image;
    _sprites = std::move(sprites);
}

void ResourcePanelItemEffect::Play() {
    if (_animation.IsActive()) {
        _animation.Restart();
        return;
    }
    Engine::Image* image = _image.Get();
    if (image == nullptr) return;
    _animation = Engine::Tweens::NewSequence();
    // The colour is read when the step runs, so a restart picks up a colour set since then and
    // undoes the zero alpha left by the fade.
    _animation.AppendCallback([this] {
        if (Engine::Image* shown = _image.Get()) {
            Engine::Color color = _color;
            color.a = InitialAlpha;
            shown->SetColor(color);
        }
    });
    for (size_t i = 0; i < _sprites.size(); ++i) {
        _animation.AppendCallback([this, i] {
            if (Engine::Image* shown = _image.Get()) shown->SetSprite(_sprites[i]);
        });
        _animation.AppendInterval(SpriteDisplayTime);
    }
    // Auto-kill is off so that the finished sequence stays available to Restart. Eight sprites,
    // for example, take 8 * 0.025 = 0.2 s before the 0.01 s fade.
    _animation.Append(Engine::PropertyTweens::Alpha(*image, 0.0f, FadeSeconds)).SetAutoKill(false).SetTarget(this);
}

void ResourcePanelItemEffect::OnDestroy() {
    _animation.Kill(false);
    _animation = Engine::Sequence();
}

}  // namespace Tundralis::UI

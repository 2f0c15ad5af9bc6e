/*
 * Declares a bar that holds no progress of its own: callers push a fill and a ready-made text.
 */
#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

// A plain bar: a filled image and a text.
class ProgressBarView : public Engine::Component {
public:
    ENGINE_CLASS(ProgressBarView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void SetBar(float fill, const std::string& text);
    // Replaces the parts without redrawing, so SetBar has to follow for the new ones to show a
    // value.
    void SetParts(Engine::Image* fillImage, Engine::Text* label) {
        _fillImage = fillImage;
        _text = label;
    }

private:
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Text> _text;
};

}  // namespace Tundralis::UI

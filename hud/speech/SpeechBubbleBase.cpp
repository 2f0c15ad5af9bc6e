/*
 * Gives a speech bubble component its own world-space canvas and passes its open and close
 * requests on through two static events. Fields are read first, because `Awake` uses the offset
 * when it places the canvas. The component never shows a view itself: a listener to the events
 * does so, using the canvas owner made here.
 */
#include "hud/speech/SpeechBubbleBase.h"

#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/pools/EffectObjectPool.h"
#include "hud/speech/SpeechBubbleSettings.h"
#include "hud/speech/SpeechBubbleView.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Tundralis::UI {

SpeechBubbleBase::SpeechBubbleBase() = default;
SpeechBubbleBase::~SpeechBubbleBase() = default;

void SpeechBubbleBase::ClearBubbleEvents() {
    RequestOpen.Clear();
    RequestClose.Clear();
}

void SpeechBubbleBase::ReadFields(Engine::FieldReader& fields) {
    if (const nlohmann::json* target = fields.Raw("Target")) {
        if (target->is_string()) {
            const std::string name = target->get<std::string>();
            if (name == "SELF") _target = TargetType::SELF;
            else if (name == "PLAYER") _target = TargetType::PLAYER;
            else fields.Fail("Target", "expected SELF or PLAYER");
        } else {
            // Numbers are cast straight to the enum, so its values 0 and 1 are part of the data
            // format and can't be renumbered freely.
            const int value = fields.Int("Target");
            if (value != 0 && value != 1) fields.Fail("Target", "expected 0 (SELF) or 1 (PLAYER)");
            _target = static_cast<TargetType>(value);
        }
    }
    _position = fields.Vec3("_position", _position);
}

void SpeechBubbleBase::Awake() {
    Brask::EffectObjectPool* pool = Brask::EffectObjectPool::Instance();
    const Engine::Template* canvasTemplate = pool != nullptr ? pool->WorldSpaceCanvasBottomAnchor() : nullptr;
    // On this path `_worldUiOwner` stays null, and `SpeechBubbleModel` refuses to open a bubble
    // whose anchor has no owner.
    if (canvasTemplate == nullptr) {
        Brask::BraskLogger::LogError(std::string(MissingPoolMessage) + " (" + GetName() + ")");
        Brask::BraskLogger::LogWarning(DisableMessage);
        SetEnabled(false);
        return;
    }
    Engine::Transform* own = GetTransform();
    Engine::GameObject* canvas = Engine::Runtime::Current().Instantiate(*canvasTemplate, own);
    // The offset is turned from the object's space into world space: (0, 2, 0) on an unrotated,
    // unscaled object at (5, 0, 0) puts the canvas at (5, 2, 0).
    canvas->GetTransform().SetPosition(own->TransformPoint(_position));
    // Its canvas only ever shows bubbles: their list is made now, not on first open.
    _worldUiOwner = std::make_unique<WorldSpaceUIOwner>(*canvas, std::vector<std::type_index>{typeid(SpeechBubbleView)});
}

// Nothing is returned, so the caller can't tell from this call whether a view was shown.
void SpeechBubbleBase::Open(const SpeechBubbleSettings& settings) { RequestOpen.Raise(*this, settings); }

void SpeechBubbleBase::Close() { RequestClose.Raise(*this); }

}  // namespace Tundralis::UI

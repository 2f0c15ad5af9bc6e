/*
 * Fills the sniper tuning object from serialized fields, one string key per member. Numbers go
 * straight through the reader with the member's present value as fallback, while ease names pass
 * through a helper that parses the text and logs a warning when it fails. A missing field leaves
 * its member alone, so a partly written asset still yields a complete set.
 */
#include "combat/sniper/SniperModeSettings.h"

#include <string>

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis::Gameplay {

namespace {

void ReadEase(const Engine::FieldReader& fields, std::string_view field, Engine::Ease& ease) {
    // An absent field returns silently; only text that is present but unknown earns the warning.
    if (!fields.Has(field)) return;
    const std::string name = fields.String(field);
    // Parsing goes into a copy, so a failed parse cannot disturb the ease already held.
    Engine::Ease parsed = ease;
    if (Engine::TryParseEase(name, parsed)) {
        ease = parsed;
        return;
    }
    // The template must contain {0}, {1} and {2}: a search without a match gives npos, and
    // std::string::replace throws std::out_of_range for that position. The 3 is the placeholder's
    // length.
    std::string message = SniperModeSettings::UnknownEaseMessage;
    message.replace(message.find("{0}"), 3, name.substr(0, 80));
    message.replace(message.find("{1}"), 3, field);
    const std::string_view kept = Engine::EaseName(ease);
    message.replace(message.find("{2}"), 3, kept.empty() ? std::string_view("the default") : kept);
    Engine::Log::Warning(message);
}

}  // namespace

// The fallback is whatever the member holds now, so reading a second, sparser set of fields into
// the same object keeps the first set's values.
void SniperModeSettings::ReadFields(Engine::FieldReader& fields) {
    InteractableLayer = fields.Int("InteractableLayer", InteractableLayer);
    ShootMaxDistance = fields.Float("ShootMaxDistance", ShootMaxDistance);
    HandsPitchSensitivity = fields.Float("HandsPitchSensitivity", HandsPitchSensitivity);
    ScopeEdgeSpeed = fields.Float("ScopeEdgeSpeed", ScopeEdgeSpeed);
    ScopeEdgeMaxOffset = fields.Float("ScopeEdgeMaxOffset", ScopeEdgeMaxOffset);
    SniperCameraDragSpeed = fields.Float("SniperCameraDragSpeed", SniperCameraDragSpeed);
    SniperCameraLerpSpeed = fields.Float("SniperCameraLerpSpeed", SniperCameraLerpSpeed);
    _sniperCameraInertiaDamping = fields.Float("_sniperCameraInertiaDamping", _sniperCameraInertiaDamping);
    SniperCameraEdgeMovementSpeed = fields.Float("SniperCameraEdgeMovementSpeed", SniperCameraEdgeMovementSpeed);
    ReadEase(fields, "ScopeFadeEase", ScopeFadeEase);
    ReadEase(fields, "FovChangeAnimEase", FovChangeAnimEase);
    CharacterMoveToSniperPosTime = fields.Float("CharacterMoveToSniperPosTime", CharacterMoveToSniperPosTime);
    ReadEase(fields, "CharacterMoveToSniperPosEase", CharacterMoveToSniperPosEase);
    // Unlike the character's slide, which defaults to 0.25 s, the transition stages start from
    // zero times and Unset eases.
    TransitionCameraMoveTime = fields.Float("TransitionCameraMoveTime", TransitionCameraMoveTime);
    ReadEase(fields, "TransitionCameraMoveEase", TransitionCameraMoveEase);
    TransitionCameraRotateDelay = fields.Float("TransitionCameraRotateDelay", TransitionCameraRotateDelay);
    TransitionCameraRotateTime = fields.Float("TransitionCameraRotateTime", TransitionCameraRotateTime);
    ReadEase(fields, "TransitionCameraRotateEase", TransitionCameraRotateEase);
    TransitionCameraFovChangeDelay = fields.Float("TransitionCameraFovChangeDelay", TransitionCameraFovChangeDelay);
    TransitionCameraFovChangeTime = fields.Float("TransitionCameraFovChangeTime", TransitionCameraFovChangeTime);
    ReadEase(fields, "TransitionCameraFovChangeEase", TransitionCameraFovChangeEase);
    TransitionCameraFadeOutDelay = fields.Float("TransitionCameraFadeOutDelay", TransitionCameraFadeOutDelay);
    TransitionCameraFadeOutTime = fields.Float("TransitionCameraFadeOutTime", TransitionCameraFadeOutTime);
    ReadEase(fields, "TransitionCameraFadeOutEase", TransitionCameraFadeOutEase);
    TransitionCameraFadeInDelay = fields.Float("TransitionCameraFadeInDelay", TransitionCameraFadeInDelay);
    TransitionCameraFadeInTime = fields.Float("TransitionCameraFadeInTime", TransitionCameraFadeInTime);
    ReadEase(fields, "TransitionCameraFadeInEase", TransitionCameraFadeInEase);
}

}  // namespace Tundralis::Gameplay

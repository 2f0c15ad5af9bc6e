/*
 * Draws a ring whose radius, colour and visibility ease towards their targets. Show and
 * SetEnemyStatus only choose a target colour and reset the fade timer; SetRange only stores a
 * radius. Update turns the ring and calls Redraw, which does the easing, writes the points to the
 * line and switches the line on or off. Start has to run first because it sizes the point buffer.
 */
#include "combat/player/RangeIndicator.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace Tundralis::Gameplay {

namespace {

float SquaredDistance(const Engine::Color& a, const Engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    // Alpha counts too, so hiding the ring, which changes nothing but alpha, is still seen as a
    // new target and starts a fade.
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

int RangeIndicator::ColorProperty() {
    static const int id = Engine::Shader::PropertyToID("_BaseColor");
    return id;
}

void RangeIndicator::ReadFields(Engine::FieldReader& fields) {
    _range = fields.Float("_range", _range);
    _width = fields.Float("_width", _width);
    _compensateWidth = fields.Bool("_compensateWidth", _compensateWidth);
    _rotationSpeed = fields.Float("_rotationSpeed", _rotationSpeed);
    _resolution = std::max(0, fields.Int("_resolution", _resolution));
    fields.Reference("_lineRenderer", _lineRenderer);
    _yOffset = fields.Float("_yOffset", _yOffset);
    _updatePosition = fields.Bool("_updatePosition", _updatePosition);
    _meleeRange = fields.Float("_meleeRange", _meleeRange);
}

// Has to come before Start, which sizes the points from the resolution once, and before the first
// redraw, after which CachedMaterial keeps the material it found.
void RangeIndicator::Setup(Engine::LineRenderer* line, float width, int resolution) {
    _lineRenderer = Engine::Ref<Engine::LineRenderer>(line);
    _width = width;
    _resolution = std::max(0, resolution);
}

bool RangeIndicator::IsActive() const { return GetGameObject()->IsActiveInHierarchy(); }

void RangeIndicator::Show(bool show) {
    _isVisible = show;
    UpdateColor();
}

void RangeIndicator::SetEnemyStatus(bool isEnemyInRange) {
    _isEnemyInRange = isEnemyInRange;
    UpdateColor();
}

void RangeIndicator::UpdateColor() {
    Engine::Color target = _isEnemyInRange ? EnemyInRangeColor : EnemyOutOfRangeColor;
    // Only alpha is cleared, so the ring keeps its red or white tint while it fades out.
    if (!_isVisible) target.a = 0.0f;
    // A new target restarts the fade; the same one lets it run on.
    if (SquaredDistance(target, _color) >= 1e-10f) _colorLerpCoefficient = 0.0f;
    _color = target;
}

void RangeIndicator::Start() {
    _points.assign(static_cast<size_t>(_resolution), glm::vec3(0.0f));
    Redraw(Engine::Time::DeltaTime());
}

void RangeIndicator::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    _angle += _rotationSpeed * deltaTime;
    Engine::Transform* transform = GetTransform();
    // The angle is in degrees: at the default speed of 15 per second a full turn takes 24 seconds.
    transform->SetRotation(glm::angleAxis(glm::radians(_angle), glm::vec3(0.0f, 1.0f, 0.0f)));
    if (!GetGameObject()->IsActiveInHierarchy()) return;
    Redraw(deltaTime);
    if (_updatePosition) {
        glm::vec3 position = transform->GetPosition();
        // Only the height is replaced: the default offset of 1 puts the ring at 1.3, while x and z
        // stay as they are.
        position.y = _yOffset + 0.3f;
        transform->SetPosition(position);
    }
}

Engine::Material* RangeIndicator::CachedMaterial() {
    if (_cachedMaterial == nullptr)
        if (Engine::LineRenderer* line = _lineRenderer.Get()) _cachedMaterial = line->GetMaterial();
    return _cachedMaterial;
}

void RangeIndicator::Redraw(float deltaTime) {
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (line == nullptr) return;
    if (_range == 0.0f) {
        line->SetEnabled(false);
        return;
    }
    if (line->IsEnabled()) {
        // Closes a share of the remaining gap: a tenth at 1/60 s. The clamp stops a long frame,
        // 1/6 s or more, from overshooting the range.
        _lastRange += (_range - _lastRange) * std::min(std::max(6.0f * deltaTime, 0.0f), 1.0f);
        // Pulls the circle in by half the line width: range 5 with width 0.1 is drawn at 4.95.
        const float radius = _compensateWidth ? _lastRange - _width * 0.5f : _lastRange;
        // Transparent at radius 0, opaque from 0.5 on.
        const float fade = std::clamp(2.0f * radius, 0.0f, 1.0f);
        const Engine::Color faded(fade, fade, fade, fade);
        line->SetStartColor(faded);
        line->SetEndColor(faded);
        for (size_t i = 0; i < _points.size(); ++i) {
            // Divides by the point count, so 60 points lie 6 degrees apart and the last one stops
            // a step short of the first instead of repeating it.
            const float angle = static_cast<float>(i) / static_cast<float>(_points.size()) * 2.0f * glm::pi<float>();
            _points[i] = glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        }
        // Grows from the plain width at fade 0 to one and a half times it at fade 1: 0.1 becomes
        // 0.15.
        line->SetWidthMultiplier(_width + fade * (1.5f * _width - _width));
        line->SetPositionCount(static_cast<int>(_points.size()));
        for (size_t i = 0; i < _points.size(); ++i) line->SetPosition(static_cast<int>(i), _points[i]);
        // Counts seconds since the target colour changed; at 1 the blend below lands exactly on
        // the target.
        _colorLerpCoefficient += deltaTime;
        if (Engine::Material* material = CachedMaterial()) {
            const Engine::Color current = material->GetColor(ColorProperty());
            material->SetColor(ColorProperty(),
                               Engine::Color::Lerp(current, _color, std::clamp(_colorLerpCoefficient, 0.0f, 1.0f)));
        }
    }
    // Turned off only after the fade-out has finished. A timer of exactly 0 means a fade has just
    // been requested, which turns the line on again; drawing then resumes with the next redraw.
    if (_colorLerpCoefficient >= 1.0f && _color.a <= 0.0f) line->SetEnabled(false);
    else if (_colorLerpCoefficient == 0.0f) line->SetEnabled(true);
}

}  // namespace Tundralis::Gameplay

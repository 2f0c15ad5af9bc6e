#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "combat/ICombatRangeIndicator.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace Tundralis::Gameplay {

// The combat-range ring on the ground around the player: a spinning circle
// of the gun's range that grows towards a new range, red while an enemy is
// in range and white otherwise, fading in when shown and out (then off) when
// hidden. Fields: `_range`, `_width`, `_compensateWidth`, `_rotationSpeed`,
// `_resolution`, `_lineRenderer` (path), `_yOffset`, `_updatePosition`, `_meleeRange`.
class RangeIndicator : public Engine::Component, public ICombatRangeIndicator {
public:
    ENGINE_CLASS(RangeIndicator, Component)
    static constexpr Engine::Color EnemyInRangeColor{0.957f, 0.318f, 0.318f, 1.0f};
    static constexpr Engine::Color EnemyOutOfRangeColor{1.0f, 1.0f, 1.0f, 1.0f};
    // "_BaseColor": the ring material's animated colour.
    static int ColorProperty();

    void ReadFields(Engine::FieldReader& fields) override;
    // For rings made by code, before the first frame.
    void Setup(Engine::LineRenderer* line, float width = 0.1f, int resolution = 60);

    void Show(bool show) override;
    void SetEnemyStatus(bool isEnemyInRange);
    void SetGunRange(float range) { _range = range; }
    void SetMeleeRange(float range) { _meleeRange = range; }

    // ICombatRangeIndicator
    bool IsActive() const override;
    void SetRange(float radius) override { SetGunRange(radius); }
    void SetEnemyInRange(bool inRange) override { SetEnemyStatus(inRange); }

    float Range() const { return _range; }
    float MeleeRange() const { return _meleeRange; }
    // The radius drawn now, easing towards the range.
    float LastRange() const { return _lastRange; }
    const Engine::Color& TargetColor() const { return _color; }

protected:
    void Start() override;
    void Update() override;

private:
    void Redraw(float deltaTime);
    void UpdateColor();
    Engine::Material* CachedMaterial();

    float _range = 0.0f;
    float _width = 0.1f;
    bool _compensateWidth = false;
    float _rotationSpeed = 15.0f;
    int _resolution = 60;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    float _yOffset = 1.0f;
    bool _updatePosition = true;
    float _lastRange = 0.0f;
    float _meleeRange = 0.0f;
    float _angle = 0.0f;
    Engine::Material* _cachedMaterial = nullptr;
    Engine::Color _color{0.0f, 0.0f, 0.0f, 0.0f};
    float _colorLerpCoefficient = 0.0f;
    bool _isEnemyInRange = false;
    bool _isVisible = false;
    std::vector<glm::vec3> _points;
};

}  // namespace Tundralis::Gameplay

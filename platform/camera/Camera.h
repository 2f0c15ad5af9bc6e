#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/Bounds.h"
#include "platform/camera/GeometryUtility.h"
#include "platform/camera/Ray.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace Engine {

// A headless camera: it draws nothing but answers the projections the game
// reads back. Its pixel rectangle is the whole screen (Engine::Screen).
//
// Spaces, left-handed like the rest of the engine:
// - camera space: +X right, +Y up, +Z the viewing direction (no scale);
// - clip space: x, y and z in [-w, w], z = -w on the near plane, +w on the far one;
// - viewport: (0, 0) bottom left to (1, 1) top right; screen: the same in pixels.
// Viewport and screen points carry z = the distance along the viewing axis, so
// points behind the camera have a negative z.
class Camera : public Component {
public:
    ENGINE_CLASS(Camera, Component)
    static constexpr std::string_view MainCameraTag = "MainCamera";

    ~Camera() override;

    // The first enabled camera tagged "MainCamera", else the first enabled
    // camera, else null.
    static Camera* Main();
    // The enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras() { return _enabledCameras; }

    void ReadFields(FieldReader& fields) override;

    float GetFieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { ChangeSetting(_fieldOfView, degrees); }
    float GetNearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { ChangeSetting(_nearClipPlane, distance); }
    float GetFarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { ChangeSetting(_farClipPlane, distance); }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { ChangeSetting(_orthographic, orthographic); }
    float GetOrthographicSize() const { return _orthographicSize; }  // half the view height, world units
    void SetOrthographicSize(float halfHeight) { ChangeSetting(_orthographicSize, halfHeight); }
    int GetCullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    bool RendersLayer(int layer) const;

    // Width over height of the screen unless set; ResetAspect follows the screen again.
    float GetAspect() const;
    void SetAspect(float aspect) { ChangeSetting(_aspectOverride, aspect); }
    void ResetAspect() { ChangeSetting(_aspectOverride, 0.0f); }

    int GetPixelWidth() const;
    int GetPixelHeight() const;
    Rect GetPixelRect() const;

    glm::mat4 GetWorldToCameraMatrix() const;
    glm::mat4 GetCameraToWorldMatrix() const;
    glm::mat4 GetProjectionMatrix() const;
    glm::mat4 GetViewProjectionMatrix() const;  // projection * world-to-camera

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

    // Starts on the near plane; through the camera's position when perspective,
    // along the viewing direction when orthographic.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    // The frustum test of a world box (GeometryUtility's planes).
    bool IsInFrustum(const Bounds& worldBounds) const;
    // Those planes, kept while the view stays the same, and the same laid
    // out for GeometryUtility's test of many boxes.
    const GeometryUtility::FrustumPlanes& FrustumPlanes() const;
    const GeometryUtility::PlaneLanes& FrustumPlaneLanes() const;
    // Moves on whenever the view matrices change; no two views of any cameras
    // share a number, so what is worked out from a view can be kept by it.
    std::uint64_t ViewVersion() const { return View().version; }

    // The overlay cameras drawn over this base camera, in the order added.
    // Entries read empty once their camera is gone.
    const std::vector<Ref<Camera>>& GetCameraStack() const { return _cameraStack; }
    void AddToCameraStack(Camera& overlay) { _cameraStack.emplace_back(&overlay); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The view matrices and frustum as last computed, kept while the camera's
    // pose and projection settings stay the same. Each read first checks the
    // numbers that move with those: the transform's change count, this
    // camera's settings version and the screen's resolution version; only
    // when one moved are the pose and settings themselves compared.
    struct ViewCache {
        const Transform* transform = nullptr;
        std::uint32_t transformCount = 0;
        std::uint32_t settingsVersion = 0;
        unsigned resolutionVersion = 0;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 0.0f;
        float nearClipPlane = 0.0f;
        float farClipPlane = 0.0f;
        float orthographicSize = 0.0f;
        float aspect = 0.0f;
        bool orthographic = false;
        bool hasTransform = false;
        bool valid = false;
        bool planesValid = false;
        bool planeArrayValid = false;  // planes, made from planeLanes when asked for
        std::uint64_t version = 0;
        glm::mat4 worldToCamera{1.0f};
        glm::mat4 projection{1.0f};
        GeometryUtility::FrustumPlanes planes{};
        GeometryUtility::PlaneLanes planeLanes{};
    };
    const ViewCache& View() const;
    const ViewCache& Refresh(const Transform* transform, std::uint32_t transformCount,
                             unsigned resolutionVersion) const;
    const ViewCache& Planes() const;
    template <typename T>
    void ChangeSetting(T& setting, T value) {
        // Bitwise, so that a changed sign of zero still counts as a change.
        if (std::memcmp(&setting, &value, sizeof(T)) == 0) return;
        setting = value;
        ++_settingsVersion;
    }
    glm::vec3 CameraSpaceAt(const glm::vec2& viewport, float depth) const;
    void Unlist();

    // The enabled cameras; a camera leaves when disabled or destroyed, so a
    // whole-game reload keeps only the cameras that stay enabled through it.
    static inline std::vector<Camera*> _enabledCameras;
    static inline std::uint64_t _lastViewVersion = 0;

    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    int _cullingMask = -1;
    float _aspectOverride = 0.0f;  // 0: follow the screen
    // Moves on with each change of the settings above (the culling mask aside).
    std::uint32_t _settingsVersion = 0;
    std::vector<Ref<Camera>> _cameraStack;
    mutable ViewCache _view;
};

}  // namespace Engine

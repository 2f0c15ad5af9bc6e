/*
 * Converts points and rays between world, viewport and screen space, tests boxes against the view
 * frustum and keeps the shared list of enabled cameras. Matrix reads go through View, which
 * returns the cached matrices while its change counters hold and otherwise calls Refresh. Frustum
 * planes are built on top of that cache when first asked for. The way back from viewport to world
 * does not invert the matrices: it uses the lens settings and the transform's pose directly.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/GeometryUtility.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"

namespace Engine {

namespace {
// Keeps a point in the camera's own plane finite instead of dividing by zero.
float SafeW(float w) {
    // The sign is kept, so -1e-9 becomes -1e-7 and the point does not jump to the other side of
    // the camera.
    constexpr float smallest = 1e-7f;
    if (std::abs(w) >= smallest) return w;
    return w < 0.0f ? -smallest : smallest;
}

// Bitwise, so that a changed sign of zero still counts as a change.
template <typename T>
bool Same(const T& a, const T& b) {
    // A NaN with the same bits also counts as unchanged, so it does not force a rebuild at every
    // check.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// The list holds plain pointers, so a camera must leave it before its memory goes.
Camera::~Camera() { Unlist(); }

Camera* Camera::Main() {
    for (Camera* camera : _enabledCameras)
        if (camera->GetGameObject() != nullptr && camera->GetGameObject()->CompareTag(MainCameraTag)) return camera;
    return _enabledCameras.empty() ? nullptr : _enabledCameras.front();
}

void Camera::ReadFields(FieldReader& fields) {
    // The assignments below bypass ChangeSetting, so the version is moved by hand; otherwise View
    // could go on returning the old projection.
    ++_settingsVersion;
    _fieldOfView = fields.Float("fieldOfView", _fieldOfView);
    _nearClipPlane = fields.Float("nearClipPlane", _nearClipPlane);
    _farClipPlane = fields.Float("farClipPlane", _farClipPlane);
    _orthographic = fields.Bool("orthographic", _orthographic);
    _orthographicSize = fields.Float("orthographicSize", _orthographicSize);
    _cullingMask = fields.Int("cullingMask", _cullingMask);
}

void Camera::OnEnable() {
    // Unlist removes a single entry, so a camera listed twice would stay behind after being
    // disabled.
    if (std::find(_enabledCameras.begin(), _enabledCameras.end(), this) == _enabledCameras.end())
        _enabledCameras.push_back(this);
}

void Camera::OnDisable() { Unlist(); }

void Camera::Unlist() {
    auto it = std::find(_enabledCameras.begin(), _enabledCameras.end(), this);
    if (it != _enabledCameras.end()) _enabledCameras.erase(it);
}

bool Camera::RendersLayer(int layer) const {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // are refused first. A mask of 5 renders layers 0 and 2; -1 renders all 32.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(_cullingMask) >> layer) & 1u;
}

float Camera::GetAspect() const {
    // Zero or a negative override follows the screen, and a screen without height gives 1 instead
    // of a division by zero.
    if (_aspectOverride > 0.0f) return _aspectOverride;
    const int height = GetPixelHeight();
    return height > 0 ? float(GetPixelWidth()) / float(height) : 1.0f;
}

int Camera::GetPixelWidth() const { return Screen::Width(); }
int Camera::GetPixelHeight() const { return Screen::Height(); }
Rect Camera::GetPixelRect() const { return Rect(0.0f, 0.0f, float(GetPixelWidth()), float(GetPixelHeight())); }

glm::mat4 Camera::GetCameraToWorldMatrix() const {
    const Transform* transform = GetTransform();
    if (transform == nullptr) return glm::mat4(1.0f);
    // Scale of the object does not reach the view.
    return glm::translate(glm::mat4(1.0f), transform->GetPosition()) * glm::mat4_cast(transform->GetRotation());
}

const Camera::ViewCache& Camera::View() const {
    const Transform* transform = GetTransform();
    const std::uint32_t transformCount = transform != nullptr ? transform->ChangeCount() : 0;
    const unsigned resolutionVersion = Screen::ResolutionVersion();
    const ViewCache& view = _view;
    // The cheap path: only the pointer and counters are compared here. The aspect override is
    // covered by the settings version, the screen's own aspect by the resolution version.
    if (view.valid && view.transform == transform && view.transformCount == transformCount &&
        view.settingsVersion == _settingsVersion && view.resolutionVersion == resolutionVersion)
        return view;
    return Refresh(transform, transformCount, resolutionVersion);
}

// Compares the actual pose and lens after a counter moved, and rebuilds just the matrix whose
// inputs differ.
const Camera::ViewCache& Camera::Refresh(const Transform* transform, std::uint32_t transformCount,
                                         unsigned resolutionVersion) const {
    // Reading the pose here also makes the transform's count move with its next change.
    const glm::vec3 position = transform != nullptr ? transform->GetPosition() : glm::vec3(0.0f);
    const glm::quat rotation = transform != nullptr ? transform->GetRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float aspect = GetAspect();
    ViewCache& view = _view;
    // The counters are stored even if the values turn out equal, so the next View takes the cheap
    // path again.
    view.transform = transform;
    view.transformCount = transformCount;
    view.settingsVersion = _settingsVersion;
    view.resolutionVersion = resolutionVersion;
    const bool samePose =
        view.hasTransform == (transform != nullptr) && Same(view.position, position) && Same(view.rotation, rotation);
    const bool sameLens = Same(view.aspect, aspect) && Same(view.fieldOfView, _fieldOfView) &&
                          Same(view.nearClipPlane, _nearClipPlane) && Same(view.farClipPlane, _farClipPlane) &&
                          Same(view.orthographicSize, _orthographicSize) && view.orthographic == _orthographic;
    // A setting changed and then put back ends here: the matrices, planes and version number all
    // stay valid.
    if (view.valid && samePose && sameLens) return view;
    // The plane array's flag is not touched here; Planes clears it when it rebuilds the lanes, and
    // FrustumPlanes calls Planes before reading it.
    view.planesValid = false;
    view.version = ++_lastViewVersion;
    if (!view.valid || !samePose) {
        view.hasTransform = transform != nullptr;
        view.position = position;
        view.rotation = rotation;
        // The inverse of the camera's pose: move the eye to the origin first, then undo the
        // rotation. For a unit quaternion the conjugate is the inverse.
        view.worldToCamera = transform != nullptr ? glm::mat4_cast(glm::conjugate(rotation)) *
                                                        glm::translate(glm::mat4(1.0f), -position)
                                                  : glm::mat4(1.0f);
    }
    if (!view.valid || !sameLens) {
        view.aspect = aspect;
        view.fieldOfView = _fieldOfView;
        view.nearClipPlane = _nearClipPlane;
        view.farClipPlane = _farClipPlane;
        view.orthographicSize = _orthographicSize;
        view.orthographic = _orthographic;
        if (_orthographic) {
            // The size is half the view's height, so size 5 with aspect 2 spans -10 to 10 across
            // and -5 to 5 up.
            const float halfWidth = _orthographicSize * aspect;
            view.projection = glm::orthoLH_NO(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize,
                                              _nearClipPlane, _farClipPlane);
        } else {
            view.projection =
                glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _nearClipPlane, _farClipPlane);
        }
    }
    view.valid = true;
    return view;
}

glm::mat4 Camera::GetWorldToCameraMatrix() const { return View().worldToCamera; }

glm::mat4 Camera::GetProjectionMatrix() const { return View().projection; }

glm::mat4 Camera::GetViewProjectionMatrix() const { return GetProjectionMatrix() * GetWorldToCameraMatrix(); }

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const ViewCache& cached = View();
    const glm::vec4 view = cached.worldToCamera * glm::vec4(world, 1.0f);
    const glm::vec4 clip = cached.projection * view;
    const float w = SafeW(clip.w);
    // Maps -1..1 to 0..1, while z is the camera-space distance and not clip depth. In perspective
    // a point behind the camera has a negative w, which mirrors x and y, so callers need the sign
    // of z to tell.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::CameraSpaceAt(const glm::vec2& viewport, float depth) const {
    const glm::vec2 ndc = viewport * 2.0f - 1.0f;
    const float aspect = GetAspect();
    if (_orthographic) return {ndc.x * _orthographicSize * aspect, ndc.y * _orthographicSize, depth};
    // Half the view's height at this depth. With a 90 degree field of view, depth 10 and aspect 2
    // it is 10, so viewport (1, 1) lands at (20, 10, 10).
    const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f) * depth;
    return {ndc.x * halfHeight * aspect, ndc.y * halfHeight, depth};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec3 local = CameraSpaceAt(glm::vec2(viewport), viewport.z);
    return glm::vec3(GetCameraToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const float width = float(GetPixelWidth()), height = float(GetPixelHeight());
    // An axis without pixels answers 0 instead of dividing by zero.
    return {width > 0.0f ? screen.x / width : 0.0f, height > 0.0f ? screen.y / height : 0.0f, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return {viewport.x * float(GetPixelWidth()), viewport.y * float(GetPixelHeight()), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 start = ViewportToWorldPoint(glm::vec3(viewport, _nearClipPlane));
    if (_orthographic) return Ray(start, GetTransform() ? GetTransform()->Forward() : glm::vec3(0, 0, 1));
    // Through the eye, taken from a point at depth 1 so a zero near plane still gives a direction.
    const glm::vec3 through = CameraSpaceAt(viewport, 1.0f);
    // The w of 0 leaves out the camera's position, so the point at depth 1 becomes a direction
    // from the eye.
    return Ray(start, glm::vec3(GetCameraToWorldMatrix() * glm::vec4(through, 0.0f)));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screen, 0.0f))));
}

const Camera::ViewCache& Camera::Planes() const {
    const ViewCache& view = View();
    // Refresh clears this flag when the view changes, so several box tests on one view share a
    // single plane calculation. The writes go to the mutable cache that view refers to, so the
    // returned reference sees them.
    if (!view.planesValid) {
        GeometryUtility::CalculateFrustumPlanes(view.projection * view.worldToCamera, _view.planeLanes);
        _view.planesValid = true;
        _view.planeArrayValid = false;
    }
    return view;
}

const GeometryUtility::FrustumPlanes& Camera::FrustumPlanes() const {
    const ViewCache& view = Planes();
    if (!view.planeArrayValid) {
        GeometryUtility::PlanesFromLanes(view.planeLanes, _view.planes);
        _view.planeArrayValid = true;
    }
    return view.planes;
}

const GeometryUtility::PlaneLanes& Camera::FrustumPlaneLanes() const { return Planes().planeLanes; }

bool Camera::IsInFrustum(const Bounds& worldBounds) const {
    return GeometryUtility::TestPlanesAABB(FrustumPlaneLanes(), worldBounds);
}

}  // namespace Engine

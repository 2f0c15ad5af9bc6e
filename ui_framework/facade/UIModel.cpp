/*
 * Builds the UI layers and their controllers, steps them each frame and offers one entry point for
 * windows, panels, world windows, tooltips and hints. SetUp takes the holders, canvas and pool
 * wired beforehand and hands them to the controllers; the public calls mostly forward to those
 * controllers, so SetUp has to run first. The hierarchical controller serves both screen and world
 * windows, and the flat one serves panels, tooltips and hints. All of them share one pool and one
 * callbacks bridge. Teardown follows a fixed order because the controllers hold raw pointers to
 * each other.
 */
#include "ui_framework/facade/UIModel.h"

#include "platform/camera/Camera.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/entity/UIEntitiesHolder.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/facade/IHudInputBlocker.h"
#include "ui_framework/hints/Hint.h"
#include "ui_framework/pool/UIPoolSimple.h"
#include "ui_framework/tooltips/Tooltip.h"

namespace Brask::UICore {

// The model is its own routine runner until SetRoutineRunner supplies another.
UIModel::UIModel() : _routineRunner(this) {}

// Repeats the teardown in case OnDestroy never ran; after OnDestroy it finds empty pointers and
// does nothing.
UIModel::~UIModel() { DestroyControllers(); }

void UIModel::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_mainCanvas", _mainCanvas);
    fields.Reference("_mainCanvasRectTransform", _mainCanvasRectTransform);
    fields.Reference("_uiCamera", _uiCamera);
    fields.Reference("_worldWindowsHolder", _worldWindowsHolder);
    fields.Reference("_underlyingPanelsHolder", _underlyingPanelsHolder);
    fields.Reference("_windowsHolder", _windowsHolder);
    fields.Reference("_tooltipsHolder", _tooltipsHolder);
    fields.Reference("_hintsHolder", _hintsHolder);
    fields.Reference("_overlayingPanelsHolder", _overlayingPanelsHolder);
    fields.Reference("_flyingResourcesHolder", _flyingResourcesHolder);
    fields.Reference("_uiPool", _uiPool);
}

void UIModel::Awake() { SetUp(); }

void UIModel::SetUp() {
    // Lets code call SetUp ahead of Awake without the controllers being built twice.
    // DestroyControllers clears the flag, so a later call builds them afresh.
    if (_isInitialized) return;
    _windowsLayer = std::make_unique<HierarchicalLayer>(_windowsHolder.Get());
    _underlyingPanelsLayer = std::make_unique<FlatLayer>(_underlyingPanelsHolder.Get());
    _overlayingPanelsLayer = std::make_unique<FlatLayer>(_overlayingPanelsHolder.Get());

    UIPoolSimple* pool = _uiPool.Get();
    // Both controllers get the address of the model's own bridge, so they must not outlive the
    // model.
    _hierarchicalLayerController = std::make_unique<HierarchicalLayerController>(pool, &_uiCallbacksBridge);
    _flatLayerController = std::make_unique<FlatLayerController>(pool, &_uiCallbacksBridge);

    // Built after the two layer controllers, because this one and the next two keep pointers to
    // them.
    _worldWindowsController =
        std::make_unique<WorldWindowsController>(_hierarchicalLayerController.get(), _worldWindowsHolder.Get());
    _tooltipsController =
        std::make_unique<TooltipsController>(_flatLayerController.get(), _tooltipsHolder.Get(), _mainCanvas.Get());
    _hintsController = std::make_unique<HintsController>(_flatLayerController.get(), _hintsHolder.Get(), _routineRunner);

    // A missing pool does not stop the set-up; PrepareEntity then answers null.
    if (pool != nullptr) pool->Init();
    _isInitialized = true;
    // Needs the world windows controller built above. It starts without a gameplay camera, which
    // arrives later through InjectCameraForWorldWindows or another mode switch.
    SwitchToOverlayMode(nullptr);
}

void UIModel::Update() {
    if (_isInitialized) StepControllers();
}

// Runs an extra step at once, for callers that cannot wait for the next frame's Update.
void UIModel::RequestControllersUpdate() { StepControllers(); }

void UIModel::StepControllers() {
    // Nothing exists before the set-up.
    if (_hierarchicalLayerController == nullptr) return;
    // Window commands advance first, so the world windows, tooltips and hints step against the
    // stacks as they stand after this frame's commands.
    _hierarchicalLayerController->Update();
    _worldWindowsController->Update();
    _tooltipsController->Update();
    _hintsController->Update();
}

void UIModel::OnDestroy() { DestroyControllers(); }

void UIModel::DestroyControllers() {
    // The queue first: its commands point into the world windows' stacks.
    _hierarchicalLayerController.reset();
    // Hints and tooltips hold a pointer to the flat controller, which is why that one is destroyed
    // last.
    _hintsController.reset();
    _tooltipsController.reset();
    _worldWindowsController.reset();
    _flatLayerController.reset();
    _isInitialized = false;
}

// Answers null when the camera's object is inactive as well as when none is set, so in overlay
// mode callers get null.
Engine::Camera* UIModel::UICamera() const {
    Engine::Camera* camera = _uiCamera.Get();
    return camera != nullptr && camera->GetGameObject()->IsActiveInHierarchy() ? camera : nullptr;
}

// ---- screen windows ---------------------------------------------------------------------

void UIModel::HideWindow(UIEntity* window) {
    _hierarchicalLayerController->HideEntityFromItsPosition(window, *_windowsLayer, HideInHierarchyStrategy::DefaultCut);
}

UIEntity* UIModel::GetWindowOnTop() const { return _windowsLayer->Hierarchy().GetLeaf(); }

// Takes an instance of the type from the pool and marks it created ahead of its show, so a view
// model can be bound to it early. Answers null when there is no pool or the pool gives none. The
// null bridge loses nothing, since Created raises no event.
UIEntity* UIModel::PrepareEntity(std::type_index type) {
    UIPoolSimple* pool = _uiPool.Get();
    UIEntity* entity = pool != nullptr ? pool->NextIdle(type) : nullptr;
    // Its bindings hold only while it counts as created.
    if (entity != nullptr) entity->Notify(UIEntityNotification::Created, nullptr);
    return entity;
}

// The bottom window alone does not count: depth 1 answers false, depth 2 is the first to answer
// true.
bool UIModel::IsAnyOverlayOpened() const { return _windowsLayer->Hierarchy().GetDepth() > 1; }

// The queue also carries world window commands, so one of those still waiting can keep this false.
bool UIModel::AreAllWindowsCommandsExecuted() const { return !_hierarchicalLayerController->HasScheduledCommands(); }

void UIModel::DisableAllWindows() { _hierarchicalLayerController->DisableAllEntities(*_windowsLayer, 1); }

void UIModel::DisableAllWindows(std::vector<UIEntityType> exclude) {
    _hierarchicalLayerController->DisableAllEntities(*_windowsLayer, std::move(exclude), 1);
}

void UIModel::EnableAllWindows() { _hierarchicalLayerController->EnableAllEntities(*_windowsLayer); }

// ---- panels -----------------------------------------------------------------------------

void UIModel::HideOverlayingPanel(UIEntity* panel) { _flatLayerController->Hide(*_overlayingPanelsLayer, panel); }

void UIModel::HideUnderlyingPanel(UIEntity* panel) { _flatLayerController->Hide(*_underlyingPanelsLayer, panel); }

void UIModel::HideAllPanels() {
    _flatLayerController->HideAll(*_underlyingPanelsLayer);
    _flatLayerController->HideAll(*_overlayingPanelsLayer);
}

// ---- world-anchored windows -----------------------------------------------------------

void UIModel::ReleaseAllWorldWindows() { _worldWindowsController->ReleaseAll(); }

// Switches the holder's whole object, so the windows beneath it go inactive without being hidden
// or released.
void UIModel::ActivateWorldWindows(bool activate) {
    if (UIEntitiesHolder* holder = _worldWindowsHolder.Get()) holder->GetGameObject()->SetActive(activate);
}

void UIModel::ForceUpdateWorldWindowsPositions() { _worldWindowsController->ForceUpdateWindowsPositions(); }

void UIModel::InjectCameraForWorldWindows(Engine::Camera* gameplayCamera) {
    _worldWindowsController->InjectGameplayCamera(gameplayCamera);
}

// ---- tooltips and hints -----------------------------------------------------------------

void UIModel::HideTooltip(Tooltip* tooltip, ITooltipsOwner* owner) { _tooltipsController->Hide(tooltip, owner); }

void UIModel::ReleaseAllTooltips() { _tooltipsController->ReleaseAll(); }

void UIModel::UpdateAdBannerStatus(bool isActive) { _tooltipsController->UpdateAdBannerStatus(isActive); }

void UIModel::HideHint(Hint* hint, IHintsOwner* owner) { _hintsController->Hide(hint, owner); }

void UIModel::ReleaseAllHints() { _hintsController->ReleaseAll(); }

// ---- cameras, input and stepping --------------------------------------------------------

void UIModel::SwitchToOverlayMode(Engine::Camera* mainGameplayCamera) {
    // Turning the camera's object off also makes UICamera() answer null from here on.
    if (Engine::Camera* camera = _uiCamera.Get()) camera->GetGameObject()->SetActive(false);
    // Replaces the gameplay camera even when the argument is null, so pass the current one to keep
    // world windows tied to it.
    _worldWindowsController->InjectGameplayCamera(mainGameplayCamera);
    _worldWindowsController->InjectUICamera(nullptr);
    // Assigned again so the canvas re-sorts after the camera change.
    if (Engine::Canvas* canvas = _mainCanvas.Get()) canvas->SetSortingOrder(canvas->GetSortingOrder());
}

// Leaves the gameplay camera as it was; only the UI camera is switched on and handed to the world
// windows.
void UIModel::SwitchToCameraMode() {
    Engine::Camera* camera = _uiCamera.Get();
    if (camera != nullptr) camera->GetGameObject()->SetActive(true);
    _worldWindowsController->InjectUICamera(camera);
}

// Holds exactly one entry, which is null when no camera is set. Unlike UICamera(), it ignores
// whether the camera is active.
std::vector<Engine::Camera*> UIModel::GetOverlayCameras() const { return {_uiCamera.Get()}; }

void UIModel::BlockInput(bool block) {
    // The HUD window only once it is on the stack; a queued show is not reached.
    int depth = -1;
    if (auto* hud = _windowsLayer->Hierarchy().FindNode<Tundralis::UI::IHudInputBlocker>(depth))
        hud->BlockInputOnGameplayWindowElements(block);
    // World windows are blocked or released whether or not a HUD window was found.
    _worldWindowsController->BlockController(block);
}

void UIModel::SetRoutineRunner(IRoutineRunner* routineRunner) {
    // Null goes back to the model itself, so the stored runner is never null.
    _routineRunner = routineRunner != nullptr ? routineRunner : this;
    // Before SetUp there is no hints controller yet; it will receive the stored runner when it is
    // built.
    if (_hintsController != nullptr) _hintsController->SetRoutineRunner(_routineRunner);
}

Engine::RoutineHandle UIModel::StartRoutine(Engine::Routine routine) {
    // Refused with the engine's error while this component is not running.
    return Engine::StartRoutine(*this, std::move(routine));
}

// ---- scene wiring -----------------------------------------------------------------------

void UIModel::SetMainCanvas(Engine::Canvas* canvas, Engine::RectTransform* rectTransform) {
    _mainCanvas = canvas;
    _mainCanvasRectTransform = rectTransform;
}

void UIModel::SetUICamera(Engine::Camera* camera) { _uiCamera = camera; }

// SetUp copies these pointers into the layers and controllers, so call this first. A later change
// reaches only code that reads the references directly, such as ActivateWorldWindows.
void UIModel::SetHolders(UIEntitiesHolder* worldWindows, UIEntitiesHolder* underlyingPanels, UIEntitiesHolder* windows,
                         UIEntitiesHolder* tooltips, UIEntitiesHolder* hints, UIEntitiesHolder* overlayingPanels) {
    _worldWindowsHolder = worldWindows;
    _underlyingPanelsHolder = underlyingPanels;
    _windowsHolder = windows;
    _tooltipsHolder = tooltips;
    _hintsHolder = hints;
    _overlayingPanelsHolder = overlayingPanels;
}

void UIModel::SetFlyingResourcesHolder(Engine::RectTransform* holder) { _flyingResourcesHolder = holder; }

// The same order applies: controllers keep the pool they got in SetUp, while PrepareEntity reads
// this reference on each call.
void UIModel::SetUIPool(UIPoolSimple* pool) { _uiPool = pool; }

}  // namespace Brask::UICore

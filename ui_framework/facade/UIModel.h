#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui_framework/IOverlayState.h"
#include "ui_framework/controllers/FlatLayerController.h"
#include "ui_framework/controllers/FlatShowStrategy.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/controllers/HierarchicalLayerController.h"
#include "ui_framework/controllers/IFlatShowStrategy.h"
#include "ui_framework/controllers/IHideInHierarchyStrategy.h"
#include "ui_framework/controllers/IShowInHierarchyStrategy.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/entity/IHintsOwner.h"
#include "ui_framework/entity/ITooltipsOwner.h"
#include "ui_framework/entity/UICallbacksBridge.h"
#include "ui_framework/entity/UIEntityType.h"
#include "ui_framework/hints/HintParams.h"
#include "ui_framework/hints/HintsController.h"
#include "ui_framework/hints/IRoutineRunner.h"
#include "ui_framework/layers/FlatLayer.h"
#include "ui_framework/layers/HierarchicalLayer.h"
#include "ui_framework/tooltips/TooltipParams.h"
#include "ui_framework/tooltips/TooltipsController.h"
#include "ui_framework/transitions/UITransitionNone.h"
#include "ui_framework/world/UIOwner.h"
#include "ui_framework/world/WorldWindowsController.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Brask::UICore {

class Hint;
class IUICallbacksBridge;
class Tooltip;
class UIEntitiesHolder;
class UIEntity;
class UIPoolSimple;

// The one entry point through which features open and close UI: screen
// windows on the window stack, panels below and above it, windows anchored
// over world objects, tooltips and hints. A component of the persistent
// scene that steps its controllers in its own per-frame update, so the
// window queue also runs while the game is paused. Window shows and hides
// are queued (they act frames later); panels, tooltips and hints act at once.
class UIModel : public Engine::Component, public Tundralis::IOverlayState, public IRoutineRunner {
public:
    ENGINE_CLASS(UIModel, Component)
    UIModel();
    ~UIModel() override;

    void ReadFields(Engine::FieldReader& fields) override;

    // Raised with the window type at each screen-window show request, before it is queued.
    Engine::Event<std::type_index> WindowShown;

    // The global lifecycle events; they exist from construction.
    IUICallbacksBridge& Events() { return _uiCallbacksBridge; }
    // The UI camera while its object is active, else null.
    Engine::Camera* UICamera() const;
    Engine::RectTransform* FlyingResourcesHolder() const { return _flyingResourcesHolder.Get(); }
    Engine::Canvas* MainCanvas() const { return _mainCanvas.Get(); }
    Engine::RectTransform* MainCanvasRectTransform() const { return _mainCanvasRectTransform.Get(); }
    bool IsInitialized() const { return _isInitialized; }

    // ---- screen windows -------------------------------------------------------------

    template <typename T>
    void ShowWindow(std::function<void(T*)> onCreated = nullptr) {
        ShowWindow<T>(ShowInHierarchyStrategy::ReleaseAllCut, std::move(onCreated));
    }
    template <typename T>
    void ShowWindow(const IShowInHierarchyStrategy& showStrategy, std::function<void(T*)> onCreated = nullptr) {
        ShowWindowRequest<T, UITransitionNone, UITransitionNone>(showStrategy, false, false, std::move(onCreated));
    }
    // The window's show and hide transitions are those of the given kinds.
    template <typename T, typename TShowTransition, typename THideTransition>
    void ShowWindow(const IShowInHierarchyStrategy& showStrategy, std::function<void(T*)> onCreated = nullptr) {
        ShowWindowRequest<T, TShowTransition, THideTransition>(showStrategy, true, true, std::move(onCreated));
    }
    template <typename T, typename TShowTransition>
    void ShowWindowWithCustomAppearance(const IShowInHierarchyStrategy& showStrategy,
                                        std::function<void(T*)> onCreated = nullptr) {
        ShowWindowRequest<T, TShowTransition, UITransitionNone>(showStrategy, true, false, std::move(onCreated));
    }
    template <typename T, typename THideTransition>
    void ShowWindowWithCustomDisappearance(const IShowInHierarchyStrategy& showStrategy,
                                           std::function<void(T*)> onCreated = nullptr) {
        ShowWindowRequest<T, UITransitionNone, THideTransition>(showStrategy, false, true, std::move(onCreated));
    }

    // The topmost T on the stack; nothing when none is on it (queued shows are not seen).
    template <typename T>
    void HideWindow(const IHideInHierarchyStrategy& hideStrategy = HideInHierarchyStrategy::DefaultCut) {
        _hierarchicalLayerController->HideEntity<T>(*_windowsLayer, hideStrategy);
    }
    // Releases the window and those above it; the windows below it stay.
    void HideWindow(UIEntity* window);

    // The topmost T on the stack (subtypes count); queued shows are not seen.
    template <typename T>
    T* GetWindow() const {
        return _hierarchicalLayerController->GetEntity<T>(*_windowsLayer);
    }
    // Also true while a show of T without transition overrides waits in the queue.
    template <typename T>
    bool HasWindow() const {
        return _hierarchicalLayerController->HasEntity<T, UITransitionNone, UITransitionNone>(*_windowsLayer);
    }
    UIEntity* GetWindowOnTop() const;
    // The window a show of exactly T takes next while it waits idle in the
    // pool (null otherwise), marked created so that its owner can bind it
    // ahead, before the show runs; the show then finds it bound.
    template <typename T>
    T* PrepareWindow() {
        return static_cast<T*>(PrepareEntity(std::type_index(typeid(T))));
    }
    // More than the root window on the stack.
    bool IsAnyOverlayOpened() const override;
    // The command running now is not counted.
    bool AreAllWindowsCommandsExecuted() const;
    void DisableAllWindows();
    void DisableAllWindows(std::vector<UIEntityType> exclude);
    void EnableAllWindows();

    // ---- panels ---------------------------------------------------------------------

    template <typename T>
    T* ShowOverlayingPanel(const IFlatShowStrategy& showStrategy = FlatShowStrategy::Default) {
        return _flatLayerController->Show<T>(*_overlayingPanelsLayer, showStrategy);
    }
    template <typename T>
    T* ShowUnderlyingPanel(const IFlatShowStrategy& showStrategy = FlatShowStrategy::Default) {
        return _flatLayerController->Show<T>(*_underlyingPanelsLayer, showStrategy);
    }
    // Every panel of exactly type T.
    template <typename T>
    void HideOverlayingPanel() {
        _flatLayerController->HideAllOfType<T>(*_overlayingPanelsLayer);
    }
    template <typename T>
    void HideUnderlyingPanel() {
        _flatLayerController->HideAllOfType<T>(*_underlyingPanelsLayer);
    }
    void HideOverlayingPanel(UIEntity* panel);
    void HideUnderlyingPanel(UIEntity* panel);
    template <typename T>
    bool HasOverlayingPanel() const {
        return _overlayingPanelsLayer->Entities().HasEntity<T>();
    }
    template <typename T>
    bool HasUnderlyingPanel() const {
        return _underlyingPanelsLayer->Entities().HasEntity<T>();
    }
    void HideAllPanels();

    // ---- world-anchored windows -------------------------------------------------------

    template <typename T>
    void ShowWorldWindow(UIOwner* owner, std::function<void(T*)> onCreated = nullptr) {
        ShowWorldWindow<T>(owner, ShowInHierarchyStrategy::ReleaseAllCut, std::move(onCreated));
    }
    template <typename T>
    void ShowWorldWindow(UIOwner* owner, const IShowInHierarchyStrategy& showStrategy,
                         std::function<void(T*)> onCreated = nullptr) {
        _worldWindowsController->Show<T, UITransitionNone, UITransitionNone>(owner, showStrategy, false, false,
                                                                             std::move(onCreated));
    }
    template <typename T>
    bool TryGetWorldWindow(UIOwner* owner, T*& window) const {
        return _worldWindowsController->TryGetWorldWindow<T>(owner, window);
    }
    template <typename T>
    bool WorldObjectHasWindow(UIOwner* owner) const {
        return _worldWindowsController->HasWindow<T>(owner);
    }
    template <typename T>
    void EnsureWorldWindowOnTop(UIOwner* owner) {
        _worldWindowsController->EnsureWindowOnTop<T>(owner);
    }
    template <typename T>
    void HideWorldWindow(UIOwner* owner,
                         const IHideInHierarchyStrategy& hideStrategy = HideInHierarchyStrategy::DefaultCut) {
        _worldWindowsController->Hide<T>(owner, hideStrategy);
    }
    void ReleaseAllWorldWindows();
    // Shows or hides every world window at once through their holder.
    void ActivateWorldWindows(bool activate);
    // Places every world window now, also those whose owner is off screen.
    void ForceUpdateWorldWindowsPositions();
    void InjectCameraForWorldWindows(Engine::Camera* gameplayCamera);

    // ---- tooltips and hints -----------------------------------------------------------

    template <typename T>
    T* ShowTooltip(const TooltipParams& tooltipParams, std::function<void(T*)> onInit = nullptr) {
        return _tooltipsController->Show<T>(tooltipParams, FlatShowStrategy::Default, std::move(onInit));
    }
    // Every tooltip of exactly type T of the owner (none: the independent owner).
    template <typename T>
    void HideTooltip(ITooltipsOwner* owner) {
        _tooltipsController->HideAllOfType<T>(owner);
    }
    void HideTooltip(Tooltip* tooltip, ITooltipsOwner* owner);
    void ReleaseAllTooltips();
    void UpdateAdBannerStatus(bool isActive);

    template <typename T>
    T* ShowHint(const HintParams& hintParams, std::function<void(T*)> onInit = nullptr) {
        return _hintsController->Show<T>(hintParams, FlatShowStrategy::Default, std::move(onInit));
    }
    template <typename T>
    void HideHint(IHintsOwner* owner) {
        _hintsController->HideAllOfType<T>(owner);
    }
    void HideHint(Hint* hint, IHintsOwner* owner);
    void ReleaseAllHints();

    // ---- cameras, input and stepping --------------------------------------------------

    // The UI camera off; world windows placed through mainGameplayCamera alone.
    void SwitchToOverlayMode(Engine::Camera* mainGameplayCamera);
    // The UI camera on; world windows placed through it.
    void SwitchToCameraMode();
    // The UI camera, once, whatever its state.
    std::vector<Engine::Camera*> GetOverlayCameras() const;
    // The HUD window's elements stop (or resume) taking input, and world-window
    // shows are dropped while blocked.
    void BlockInput(bool block);
    // One step of the four controllers now, in the per-frame order.
    void RequestControllersUpdate();

    // Hints run their routines here until the game root's runner is given.
    void SetRoutineRunner(IRoutineRunner* routineRunner);
    Engine::RoutineHandle StartRoutine(Engine::Routine routine) override;

    // What the scene sets, for a facade assembled in code (before its object is activated).
    void SetMainCanvas(Engine::Canvas* canvas, Engine::RectTransform* rectTransform);
    void SetUICamera(Engine::Camera* camera);
    void SetHolders(UIEntitiesHolder* worldWindows, UIEntitiesHolder* underlyingPanels, UIEntitiesHolder* windows,
                    UIEntitiesHolder* tooltips, UIEntitiesHolder* hints, UIEntitiesHolder* overlayingPanels);
    void SetFlyingResourcesHolder(Engine::RectTransform* holder);
    void SetUIPool(UIPoolSimple* pool);

    // The parts it owns, for features' tests and the spine's wiring.
    HierarchicalLayerController& GetHierarchicalLayerController() { return *_hierarchicalLayerController; }
    WorldWindowsController& GetWorldWindowsController() { return *_worldWindowsController; }
    TooltipsController& GetTooltipsController() { return *_tooltipsController; }
    HintsController& GetHintsController() { return *_hintsController; }
    const HierarchicalLayer& WindowsLayer() const { return *_windowsLayer; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <typename T, typename TShowTransition, typename THideTransition>
    void ShowWindowRequest(const IShowInHierarchyStrategy& showStrategy, bool overrideShowTransition,
                           bool overrideHideTransition, std::function<void(T*)> onCreated) {
        // Raised whether or not the window will appear.
        WindowShown.Raise(std::type_index(typeid(T)));
        _hierarchicalLayerController->ShowEntity<T, TShowTransition, THideTransition>(
            *_windowsLayer, showStrategy, overrideShowTransition, overrideHideTransition, std::move(onCreated));
    }

    UIEntity* PrepareEntity(std::type_index type);
    void SetUp();
    void StepControllers();
    void DestroyControllers();

    Engine::Ref<Engine::Canvas> _mainCanvas;
    Engine::Ref<Engine::RectTransform> _mainCanvasRectTransform;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<UIEntitiesHolder> _worldWindowsHolder;
    Engine::Ref<UIEntitiesHolder> _underlyingPanelsHolder;
    Engine::Ref<UIEntitiesHolder> _windowsHolder;
    Engine::Ref<UIEntitiesHolder> _tooltipsHolder;
    Engine::Ref<UIEntitiesHolder> _hintsHolder;
    Engine::Ref<UIEntitiesHolder> _overlayingPanelsHolder;
    Engine::Ref<Engine::RectTransform> _flyingResourcesHolder;
    Engine::Ref<UIPoolSimple> _uiPool;
    UICallbacksBridge _uiCallbacksBridge;
    std::unique_ptr<HierarchicalLayerController> _hierarchicalLayerController;
    std::unique_ptr<FlatLayerController> _flatLayerController;
    std::unique_ptr<WorldWindowsController> _worldWindowsController;
    std::unique_ptr<TooltipsController> _tooltipsController;
    std::unique_ptr<HintsController> _hintsController;
    std::unique_ptr<HierarchicalLayer> _windowsLayer;
    std::unique_ptr<FlatLayer> _overlayingPanelsLayer;
    std::unique_ptr<FlatLayer> _underlyingPanelsLayer;
    IRoutineRunner* _routineRunner = nullptr;
    bool _isInitialized = false;
};

}  // namespace Brask::UICore

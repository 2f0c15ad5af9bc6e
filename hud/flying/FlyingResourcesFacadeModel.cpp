/*
 * Turns requests to fly items between the world, the HUD and other panels into flight arguments
 * for the flying resources model. Each request settles a holder and a destination, converts the
 * origin into the holder's local space, announces the amount to the model and then starts the
 * flight, at once or in the next frame. If the holder or a needed HUD destination is missing, no
 * flight is announced or started. The model's events are raised again here, so listeners can
 * subscribe to the facade alone.
 */
#include "hud/flying/FlyingResourcesFacadeModel.h"

#include <algorithm>

#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/flying/IDynamicResourcesFlightDestination.h"
#include "platform/camera/RectangleUtility.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

FlyingResourcesFacadeModel::FlyingResourcesFacadeModel(Brask::UICore::UIModel* uiModel, FlyingResourcesModel& model)
    : _uiModel(uiModel), _model(model) {
    // Both handlers capture this facade, so the subscriptions must not outlive it.
    _pendingChanged = Engine::Subscription(model.PendingResourceCountChanged(), [this](ItemId id, int delta) {
        _pendingResourceCountChanged.Raise(id, delta);
    });
    _removed = Engine::Subscription(model.FlyingResourceRemoved(), [this](FlyingResourceViewModel& viewModel) {
        _flyingResourceRemoved.Raise(viewModel);
    });
}

// Ends the forwarding of the model's events; flights can still be started through the facade
// afterwards.
void FlyingResourcesFacadeModel::Dispose() {
    _pendingChanged.Reset();
    _removed.Reset();
}

IResourcesFlightDestination* FlyingResourcesFacadeModel::HudDestination(ItemId id) const {
    // Null covers three cases: an undefined item, no UI model, or no gameplay window at the
    // moment. Callers treat it as a reason to start nothing.
    if (id == ItemId::Undefined || _uiModel == nullptr) return nullptr;
    auto* window = _uiModel->GetWindow<IGameplayWindow>();
    return window != nullptr ? window->GetResourcesFlightDestination(id) : nullptr;
}

// A holder given by the caller wins; otherwise the UI model's shared one is used, which may be
// null.
Engine::RectTransform* FlyingResourcesFacadeModel::DefaultHolder(Engine::RectTransform* holder) const {
    if (holder != nullptr) return holder;
    return _uiModel != nullptr ? _uiModel->FlyingResourcesHolder() : nullptr;
}

// Goes from world to screen and from there into the holder's rectangle, using the same camera for
// both steps. If the second step fails, the origin's own x and y are returned unconverted.
glm::vec2 FlyingResourcesFacadeModel::ToHolderPoint(glm::vec3 origin, Engine::RectTransform& holder) const {
    const Engine::Camera* camera = _uiModel != nullptr ? _uiModel->UICamera() : nullptr;
    const glm::vec2 screen = Engine::RectangleUtility::WorldToScreenPoint(camera, origin);
    glm::vec2 local(origin);
    if (!Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(holder.GetWorldCorners(), holder.GetSize(),
                                                                      holder.GetPivot(), screen, camera, local))
        return glm::vec2(origin);
    return local;
}

FlyingResourcesModel::FlightArgs FlyingResourcesFacadeModel::ScheduledFlight(ItemId id, int count, glm::vec3 origin,
                                                                             Engine::RectTransform& holder,
                                                                             IResourcesFlightDestination& destination,
                                                                             int maxIcons, bool useLocalStartPosition) {
    const glm::vec2 local = ToHolderPoint(origin, holder);
    // The amount is announced to the model before any icon flies, and this also holds for a flight
    // that only starts in the next frame.
    _model.ScheduleFlight(id, count);
    FlyingResourcesModel::FlightArgs args;
    args.itemId = id;
    args.amount = count;
    // The start is converted to holder space whatever useLocalStartPosition says; that flag is
    // only passed on. The origin's z is dropped and set to 0.
    args.start = glm::vec3(local, 0.0f);
    args.root = &holder;
    args.destination = &destination;
    args.maxFlyingItemsCount = maxIcons;
    args.useLocalStartPosition = useLocalStartPosition;
    return args;
}

void FlyingResourcesFacadeModel::StartFlightToItemsPanel(ItemId id, int count, glm::vec3 origin, int maxIcons) {
    IResourcesFlightDestination* destination = HudDestination(id);
    if (destination == nullptr) return;
    // The last argument delays the start to the next frame; the other ways to start a flight here
    // begin at once.
    StartFlightForItemsPanel(id, count, origin, DefaultHolder(nullptr), *destination, maxIcons, false, true);
}

void FlyingResourcesFacadeModel::StartFlightFromItemsPanel(ItemId id, int count,
                                                           IResourcesFlightDestination& destination, int maxIcons) {
    IResourcesFlightDestination* hud = HudDestination(id);
    // The HUD's place for the item is the starting point here, while the destination comes from
    // the caller.
    Engine::RectTransform* from = hud != nullptr ? hud->GetDestination(id) : nullptr;
    if (from == nullptr) return;
    StartFlightForItemsPanel(id, count, from->GetTransform()->GetPosition(), DefaultHolder(nullptr), destination,
                             maxIcons, false, false);
}

void FlyingResourcesFacadeModel::StartFlightForItemsPanel(ItemId id, int count, glm::vec3 origin,
                                                          Engine::RectTransform* holder,
                                                          IResourcesFlightDestination& destination, int maxIcons,
                                                          bool useLocalStartPosition, bool skipFrame) {
    // Checked before ScheduledFlight, so a request without a holder leaves no announced amount
    // behind.
    if (holder == nullptr) return;
    const FlyingResourcesModel::FlightArgs args =
        ScheduledFlight(id, count, origin, *holder, destination, maxIcons, useLocalStartPosition);
    if (skipFrame) _model.StartFlightInNextFrame(args);
    else _model.StartFlight(args);
}

FlyingResourcesModel::ViewModels FlyingResourcesFacadeModel::StartFlightToCustomDestination(
    ItemId id, int count, glm::vec3 origin, IResourcesFlightDestination& destination, Engine::RectTransform* holder) {
    holder = DefaultHolder(holder);
    if (holder == nullptr) return {};
    // Up to and including the limit each item gets its own icon; above it the number of icons is
    // fixed at MaxCustomIcons, while the full count is still passed as the amount.
    const int icons = count <= MaxOneIconPerItem ? count : MaxCustomIcons;
    return _model.StartFlight(ScheduledFlight(id, count, origin, *holder, destination, icons, true));
}

void FlyingResourcesFacadeModel::StartFlightToDynamicInventory(ItemId id, int count, glm::vec3 origin,
                                                               IDynamicResourcesFlightDestination& destination,
                                                               Engine::RectTransform* holder, bool useLocalStartPosition,
                                                               int maxIcons) {
    // No more icons than items: a count of 3 with maxIcons 10 asks for at most 3.
    StartFlightForItemsPanel(id, count, origin, DefaultHolder(holder), destination, std::min(maxIcons, count),
                             useLocalStartPosition, false);
    // The flight is requested first, then the panel slides in within the same call to receive the
    // icons.
    destination.StartAppear();
}

}  // namespace Tundralis::UI

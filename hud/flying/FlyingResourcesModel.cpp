/*
 * Keeps, per item, the amount whose icons have not landed yet, and flies pooled icons that pay
 * that amount down. An amount is first added through ChangedPendingResourcesCount; StartFlight, at
 * once or from a routine a frame later, then splits it over icons. A landing comes back through
 * ItemReachedDestination, which lowers the count, returns the view to the pool and raises the
 * removal event. A start that cannot fly goes through DropPending instead, so the count does not
 * wait for icons that never come. ForceFinishFlight lands what is in the air and then clears what
 * is still counted.
 */
#include "hud/flying/FlyingResourcesModel.h"

#include <algorithm>
#include <string>

#include "crafting/views/IResourcesFlightDestination.h"
#include "framework/BraskLogger.h"
#include "framework/pools/SimplePool.h"
#include "hud/flying/FlyingResourceView.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/async/Routine.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

namespace {

constexpr const char* LandedPrefix = "Flying resource item of type {0} reached resource panel, ";

// The prefix must keep its {0}: without it find returns npos and replace throws.
std::string LandedError(ItemId id, const char* tail) {
    std::string text = LandedPrefix;
    text.replace(text.find("{0}"), 3, ItemIdText(id));
    return text + tail;
}

// The arguments are taken by value because the caller's copy may be gone when the coroutine
// resumes. The model is a plain reference, so it has to stop these routines before it dies.
Engine::Routine StartFlightAsync(FlyingResourcesModel& model, FlyingResourcesModel::FlightArgs args) {
    co_yield nullptr;
    model.StartFlight(args);
}

}  // namespace

FlyingResourcesModel::FlyingResourcesModel(Brask::SimplePool& pool, const ItemsSettings* items)
    : _poolRef(&pool), _items(items) {
    _flyingScratch.reserve(MaxFlyingViewsCount);
}

FlyingResourcesModel::~FlyingResourcesModel() { StopAllRoutines(); }

void FlyingResourcesModel::ChangedPendingResourcesCount(ItemId id, int delta) {
    // An item's entry stays at 0 once nothing is pending, so the next drop allocates nothing.
    const auto [entry, added] = _pendingResources.try_emplace(id, 0);
    // Not clamped here: a negative delta larger than the count would take it below zero. Landings
    // go through DropPending, which limits the amount first.
    entry->second += delta;
    // A force finish lists every item's entry: its list grows with the entries (which allocate anyway), not then.
    if (added && _pendingScratch.capacity() < _pendingResources.size())
        _pendingScratch.reserve(std::max(_pendingResources.size(), 2 * _pendingScratch.capacity()));
    // Raised after the map is updated, so a listener that asks for the pending count gets the new
    // one.
    _pendingResourceCountChanged.Raise(id, delta);
}

int FlyingResourcesModel::GetPendingResources(ItemId id) const {
    auto it = _pendingResources.find(id);
    return it != _pendingResources.end() ? it->second : 0;
}

void FlyingResourcesModel::DropPending(ItemId id, int amount) {
    const int pending = GetPendingResources(id);
    // With 3 pending and 5 landing, 3 are dropped and the count ends at 0. With nothing pending no
    // event is raised.
    const int drop = std::min(amount, pending);
    if (drop > 0) ChangedPendingResourcesCount(id, -drop);
}

FlyingResourcesModel::ViewModels FlyingResourcesModel::StartFlight(const FlightArgs& args,
                                                                   FlyingResourceViewModel::Landed onLanded) {
    // The amount must be counted as pending before the start. If a forced finish has cleared it
    // meanwhile, nothing flies.
    if (GetPendingResources(args.itemId) == 0) return {};
    Engine::RectTransform* target = args.destination != nullptr ? args.destination->GetDestination(args.itemId) : nullptr;
    const int count = std::min(args.amount, args.maxFlyingItemsCount);
    Brask::SimplePool* pool = _poolRef.Get();
    if (target == nullptr || args.root == nullptr || count <= 0 || pool == nullptr) {
        // Nothing flies: the amount counts as arrived at once.
        DropPending(args.itemId, args.amount);
        return {};
    }
    const ItemSettings* settings = _items != nullptr ? _items->Get(args.itemId, true) : nullptr;
    if (settings == nullptr) {
        Brask::BraskLogger::LogError("Flying resource item of type " + ItemIdText(args.itemId) + " has no item settings.");
        DropPending(args.itemId, args.amount);
        return {};
    }

    // 50 items on 20 icons give a share of 2 and a remainder of 10: 19 icons carry 2 and the last
    // carries 12, which adds up to 50 again.
    const int share = args.amount / count;
    const int remainder = args.amount % count;
    Engine::Transform* destinationParent = target->GetTransform()->GetParent();
    const glm::vec3 destinationLocal = target->GetTransform()->GetLocalPosition();
    ViewModels result;
    result.reserve(static_cast<size_t>(count));
    float delay = 0.0f;
    for (int i = 0; i < count; ++i) {
        FlyingResourceView* view = pool->TryGet<FlyingResourceView>();
        if (view == nullptr) {
            // The icons made so far carry one share each, so the rest, remainder included, counts
            // as arrived. In the example above, failing at i = 5 drops 50 - 10 = 40.
            DropPending(args.itemId, args.amount - share * i);
            break;
        }
        Engine::Transform* transform = view->GetTransform();
        // The view is put on the target under the target's own parent, then moved under the root
        // with its world position kept. Its local position there is the landing point in the
        // root's units.
        transform->SetParent(destinationParent, false);
        transform->SetLocalPosition(destinationLocal);
        transform->SetParent(args.root->GetTransform(), true);
        const glm::vec3 landing = transform->GetLocalPosition();

        Engine::RectTransform* rect = view->Rect();
        if (rect != nullptr) {
            // With anchors and pivot in the centre, the anchored position set below is measured
            // from the middle of the root. This comes after the landing point is read, so it does
            // not affect it.
            rect->SetAnchorMin(glm::vec2(0.5f));
            rect->SetAnchorMax(glm::vec2(0.5f));
            rect->SetPivot(glm::vec2(0.5f));
        }
        if (args.useLocalStartPosition || rect == nullptr) transform->SetLocalPosition(args.start);
        else rect->SetAnchoredPosition(glm::vec2(args.start));

        const int carried = i == count - 1 ? share + remainder : share;
        auto viewModel = std::make_shared<FlyingResourceViewModel>(
            args.itemId, carried, delay, args.moveInCircleRadius, landing, settings->Icon(),
            settings->FlyingIconSize(), *this, onLanded);
        // An exact float comparison works because RandomDelay is a marker passed through
        // unchanged. A fixed delay of 0.1 starts the icons at 0, 0.1, 0.2 and so on.
        const bool randomStagger = args.delayBetweenItem == RandomDelay;
        const float gap = randomStagger ? Engine::Random::Range(0.03f, 0.07f) : args.delayBetweenItem;
        // Stored before Init, so a landing reported from inside Init would already find its entry.
        // The key is an address that the shared pointer in the same entry keeps valid.
        _flyingViews[viewModel.get()] = Flying{viewModel, Engine::Ref<FlyingResourceView>(view)};
        view->Init(*viewModel, !randomStagger);
        result.push_back(viewModel);
        delay += gap;
    }
    return result;
}

void FlyingResourcesModel::StartFlightInNextFrame(const FlightArgs& args) {
    Brask::SimplePool* pool = _poolRef.Get();
    Engine::RoutineHandle handle;
    // The routine runs on the pool, so it needs the pool active. Otherwise the handle stays empty
    // and the amount is given back.
    if (pool != nullptr && pool->IsActiveAndEnabled()) handle = Engine::StartRoutine(*pool, StartFlightAsync(*this, args));
    if (!handle) {
        DropPending(args.itemId, args.amount);
        return;
    }
    _startFlightInNextFrameRoutines.push_back(handle);
}

void FlyingResourcesModel::ItemReachedDestination(FlyingResourceViewModel& viewModel) {
    const ItemId id = viewModel.GetItemId();
    auto it = _flyingViews.find(&viewModel);
    if (GetPendingResources(id) <= 0) {
        Brask::BraskLogger::LogError(LandedError(id, "but there is no pending resources of this type."));
    } else {
        DropPending(id, viewModel.RealAmount());
        if (it == _flyingViews.end())
            Brask::BraskLogger::LogError(LandedError(id, "but there is no such view in the collection of currently flying views."));
    }
    // A second landing of the same icon stops here, so its view is not released to the pool twice.
    if (it == _flyingViews.end()) return;
    // Held until the event is out: listeners may read the view model.
    Flying flying = std::move(it->second);
    _flyingViews.erase(it);
    if (FlyingResourceView* view = flying.view.Get()) {
        view->KillFlight();
        if (Brask::SimplePool* pool = _poolRef.Get()) pool->Release(view);
    }
    // The entry is already erased, so IsStillFlying answers false to a listener.
    _flyingResourceRemoved.Raise(*flying.viewModel);
}

bool FlyingResourcesModel::IsStillFlying(const FlyingResourceViewModel& viewModel) const {
    return _flyingViews.contains(&viewModel);
}

void FlyingResourcesModel::ForceFinishFlight() {
    // Reused lists (every drop ends here); a finish reached from inside this
    // one finds them taken and uses its own.
    ViewModels flying = std::move(_flyingScratch);
    flying.clear();
    for (const auto& entry : _flyingViews) flying.push_back(entry.second.viewModel);
    // Walks a copy, because each landing erases its entry from _flyingViews.
    for (const auto& viewModel : flying) ItemReachedDestination(*viewModel);
    flying.clear();
    _flyingScratch = std::move(flying);
    std::vector<std::pair<ItemId, int>> pending = std::move(_pendingScratch);
    pending.clear();
    for (const auto& entry : _pendingResources)
        if (entry.second != 0) pending.push_back(entry);
    // What is left belongs to amounts counted but not in the air, such as starts waiting for the
    // next frame. They are collected first, since a listener may add entries to the map.
    for (const auto& entry : pending) ChangedPendingResourcesCount(entry.first, -entry.second);
    pending.clear();
    _pendingScratch = std::move(pending);
    // A waiting start left alive could otherwise use up an amount scheduled later for the same
    // item.
    StopAllRoutines();
}

void FlyingResourcesModel::LoadAssets() {
    ModelBase::LoadAssets();
    if (Brask::SimplePool* pool = _poolRef.Get()) pool->Init(MaxFlyingViewsCount);
}

// Leaves the pending counts as they are; ForceFinishFlight clears them itself before it calls
// this.
void FlyingResourcesModel::StopAllRoutines() {
    for (const Engine::RoutineHandle& handle : _startFlightInNextFrameRoutines) Engine::StopRoutine(handle);
    _startFlightInNextFrameRoutines.clear();
}

void FlyingResourcesModel::Dispose() { StopAllRoutines(); }

}  // namespace Tundralis::UI

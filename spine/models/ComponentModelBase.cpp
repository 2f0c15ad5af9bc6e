/*
 * Lets a scene component act as a model by handing the load to an inner ModelBase and passing its
 * two events on. Outside handlers subscribe to the component's own events, so they receive the
 * component and never the inner model.
 */
#include "spine/models/ComponentModelBase.h"

#include <memory>
#include <utility>

namespace Tundralis {

namespace {
constexpr Scene NoScene = static_cast<Scene>(-1);
}

ComponentModelBase::ComponentModelBase() = default;

ComponentModelBase::~ComponentModelBase() { ReleaseInnerModel(); }

// Made on first use and not in the constructor, where the virtual RequiredScene would not yet
// reach a derived class's override.
ModelBase& ComponentModelBase::InnerModel() {
    if (!_model) {
        _model = std::make_unique<ModelBase>(RequiredScene());
        _loadedId = _model->Loaded.Subscribe([this](IModel&) { Loaded.Raise(*this); });
        _dataLoadedId =
            _model->DataLoaded.Subscribe([this](IModel&, ModelDataBase& data) { DataLoaded.Raise(*this, data); });
    }
    return *_model;
}

// Stops the forwarding, whose handlers capture this component, but keeps the inner model, so
// IsLoaded still answers from it.
void ComponentModelBase::ReleaseInnerModel() {
    if (!_model) return;
    _model->Loaded.Unsubscribe(_loadedId);
    _model->DataLoaded.Unsubscribe(_dataLoadedId);
}

Engine::SubscriptionId ComponentModelBase::SubscribeLoaded(LoadedHandler handler) {
    // Puts the forwarding in place before the handler is added.
    InnerModel();
    return Loaded.Subscribe(std::move(handler));
}

bool ComponentModelBase::UnsubscribeLoaded(Engine::SubscriptionId id) {
    InnerModel();
    return Loaded.Unsubscribe(id);
}

Engine::SubscriptionId ComponentModelBase::SubscribeDataLoaded(DataLoadedHandler handler) {
    InnerModel();
    return DataLoaded.Subscribe(std::move(handler));
}

bool ComponentModelBase::UnsubscribeDataLoaded(Engine::SubscriptionId id) {
    InnerModel();
    return DataLoaded.Unsubscribe(id);
}

Scene ComponentModelBase::RequiredScene() const { return NoScene; }

// Not loaded while no inner model exists: making one would change nothing.
bool ComponentModelBase::IsLoaded() const { return _model && _model->IsLoaded(); }

Engine::Routine ComponentModelBase::Load() { return InnerModel().Load(); }

void ComponentModelBase::LoadSync() { InnerModel().LoadSync(); }

void ComponentModelBase::OnDestroy() { ReleaseInnerModel(); }

}  // namespace Tundralis

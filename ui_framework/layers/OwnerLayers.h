#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui_framework/layers/FlatLayer.h"

namespace Brask::UICore {

class UIEntitiesHolder;

// One flat layer per owner, each subscribed to its owner's hiding-started
// event. Events supplies, for Owner:
//   static Engine::SubscriptionId Subscribe(Owner&, Handler);
//   static void Unsubscribe(Owner&, Engine::SubscriptionId);
template <typename Owner, typename Events>
class OwnerLayers {
public:
    struct Entry {
        Owner* owner = nullptr;
        // Empty for owners that are no scene objects.
        Engine::Ref<Owner> ownerObject;
        bool isSceneObject = false;
        std::unique_ptr<FlatLayer> layer;
        Engine::SubscriptionId subscription = 0;
    };

    explicit OwnerLayers(UIEntitiesHolder* entitiesHolder) : _entitiesHolder(entitiesHolder) {
        _entries.reserve(16);
        _retiredLayers.reserve(16);
    }
    OwnerLayers(const OwnerLayers&) = delete;
    OwnerLayers& operator=(const OwnerLayers&) = delete;

    std::vector<Entry>& Entries() { return _entries; }

    // A freed scene owner's entry is ignored: its address may be reused.
    Entry* Find(Owner* owner) {
        for (Entry& entry : _entries)
            if (entry.owner == owner && (!entry.isSceneObject || entry.ownerObject)) return &entry;
        return nullptr;
    }
    const Entry* Find(Owner* owner) const { return const_cast<OwnerLayers*>(this)->Find(owner); }

    Entry& FindOrRegister(Owner* owner) {
        if (Entry* found = Find(owner)) return *found;
        Entry entry;
        entry.owner = owner;
        entry.ownerObject = Engine::Ref<Owner>(owner);
        entry.isSceneObject = static_cast<bool>(entry.ownerObject);
        entry.layer = std::make_unique<FlatLayer>(_entitiesHolder.Get());
        _entries.push_back(std::move(entry));
        return _entries.back();
    }

    template <typename Handler>
    void Subscribe(Entry& entry, Handler&& onHidingStarted) {
        if (entry.subscription != 0) return;
        entry.subscription = Events::Subscribe(*entry.owner, std::forward<Handler>(onHidingStarted));
    }

    static void Unsubscribe(Entry& entry) {
        if (entry.subscription == 0) return;
        if (!entry.isSceneObject || entry.ownerObject) Events::Unsubscribe(*entry.owner, entry.subscription);
        entry.subscription = 0;
    }

    // Called by the owning controller's destructor, while the owners it holds still live.
    void UnsubscribeAll() {
        for (Entry& entry : _entries) Unsubscribe(entry);
    }

    // The layer is kept until its entities have finished hiding.
    void Unregister(Owner* owner) {
        auto found = std::find_if(_entries.begin(), _entries.end(),
                                  [owner](const Entry& entry) { return entry.owner == owner; });
        if (found == _entries.end()) return;
        Unsubscribe(*found);
        _retiredLayers.push_back(std::move(found->layer));
        _entries.erase(found);
    }

    // Forgets every owner first, so hides that end at once find none to act
    // on, then hands each layer to hideAll and retires it.
    template <typename HideAll>
    void ReleaseAll(HideAll&& hideAll) {
        std::vector<Entry> entries = std::move(_entries);
        _entries.clear();
        for (Entry& entry : entries) {
            Unsubscribe(entry);
            hideAll(*entry.layer);
            _retiredLayers.push_back(std::move(entry.layer));
        }
    }

    void FreeRetiredLayers() {
        if (_retiredLayers.empty()) return;
        std::erase_if(_retiredLayers,
                      [](const std::unique_ptr<FlatLayer>& layer) { return layer->Entities().Count() == 0; });
    }

private:
    Engine::Ref<UIEntitiesHolder> _entitiesHolder;
    std::vector<Entry> _entries;
    // Unregistered layers whose entities still fade: freed once empty.
    std::vector<std::unique_ptr<FlatLayer>> _retiredLayers;
};

}  // namespace Brask::UICore

/*
 * Builds a resource bar on the inventory that HudItemsFixture provides and lets a test drive it
 * from outside. A test sets up the fakes, calls Make to build the bar, changes amounts with Add
 * and Remove or raises events through the fakes, and then reads back what the bar lists. Screens
 * that get opened end up as text lines in one log, in the order of the requests. The remote config
 * and the facade's registrations are static state, so the constructor saves or clears them and the
 * destructor restores the config and unregisters the screens.
 */
#pragma once

// A resource bar over the test inventory, with fakes for the flights, the
// story numbers and the expeditions, and a facade that records what opens.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "crafting/IFlyingResources.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/IGetMoreItemsWindowViewModel.h"
#include "hud/bar/IStoryProgressNumbers.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "hud/facade/UIFacadeModel.h"
#include "tests/hud/HudItemsFixture.h"
#include "tests/tasks/TasksTestSupport.h"

namespace HudTests {

using Tundralis::ItemCategory;
using Tundralis::ItemId;
using Tundralis::UI::ResourcesPanelItem;
using Tundralis::UI::ResourcesPanelModels;
using Tundralis::UI::ResourcesPanelOptions;
using Tundralis::UI::ResourcesPanelViewModel;
using Tundralis::UI::UIFacadeModel;
using Tundralis::UI::UIFacadeRequest;
using Tundralis::UI::UIFacadeScreen;

using Task = Tundralis::Gameplay::Tasks::Task;

class FakeFlights : public Tundralis::IFlyingResources {
public:
    int GetPendingResources(ItemId id) const override {
        auto found = pending.find(id);
        return found != pending.end() ? found->second : 0;
    }
    Engine::Event<ItemId, int>& PendingResourceCountChanged() override { return changed; }
    void ScheduleFlight(ItemId id, int count) override {
        // The total changes before the event, so a listener that calls GetPendingResources sees
        // the new sum. Scheduling 5 and then 3 leaves 8 pending and raises 5, then 3.
        pending[id] += count;
        changed.Raise(id, count);
    }
    void ForceFinishFlight() override {}
    // One icon of `count` lands.
    void Land(ItemId id, int count) {
        // The event carries a change, not a total: with 5 pending, landing 2 leaves 3 and raises
        // -2. Nothing clamps the total, so landing more than was scheduled makes it negative.
        pending[id] -= count;
        changed.Raise(id, -count);
    }

    std::map<ItemId, int> pending;
    Engine::Event<ItemId, int> changed;
};

class FakeStory : public Tundralis::UI::IStoryProgressNumbers {
public:
    std::optional<int> LatestReachedTaskNumber() const override { return reached; }
    int TaskNumber(std::string_view guid) const override {
        // The map's keys are std::string and its default ordering can't look up a string_view,
        // hence the copy. A guid missing from numbers gives -1.
        auto found = numbers.find(std::string(guid));
        return found != numbers.end() ? found->second : -1;
    }
    Engine::Event<Task*, Task*>* CurrentTaskChanged() override { return &changed; }
    void Reach(int number) {
        // The number is set before the event, because both task pointers are null and a listener
        // can only learn the progress from LatestReachedTaskNumber.
        reached = number;
        changed.Raise(nullptr, nullptr);
    }

    std::optional<int> reached;
    std::map<std::string, int> numbers;
    Engine::Event<Task*, Task*> changed;
};

class FakeExpeditions : public Tundralis::Gameplay::Expeditions::IExpeditionActivity {
public:
    bool IsExpeditionActive() const override { return active; }
    bool active = false;
};

class GetMore : public Tundralis::UI::IGetMoreItemsWindowViewModel {
public:
    bool IsEmpty() const override { return false; }
    void Dispose() override {}
};

// The HUD's bar: every bar category, zero amounts hidden, currencies from a task on.
inline ResourcesPanelOptions HudOptions() {
    // The values go by position, so they must keep the order that ResourcesPanelOptions expects.
    // The empty braces are the excluded ids, the last list the categories.
    return {true, false, {},
            {ItemCategory::Currency, ItemCategory::Resource, ItemCategory::UniqueResource, ItemCategory::StoryItem,
             ItemCategory::Key}};
}

// A window's currency strip.
inline ResourcesPanelOptions CurrencyOptions(std::set<ItemId> excluded = {}) {
    return {false, true, std::move(excluded), {ItemCategory::Currency}};
}

inline std::vector<std::string> Names(const std::vector<ResourcesPanelItem>& items) {
    std::vector<std::string> names;
    // Keeps the order of the list, so a test can compare both content and order in one step.
    for (const auto& item : items) names.push_back(Tundralis::ItemIdText(item->GetItemId()));
    return names;
}

class ResourceBarTest : public HudItemsFixture {
protected:
    // A derived fixture can pass other catalogue fields here; the default is the bar's own set.
    explicit ResourceBarTest(const std::string& catalogueFields = BarCatalogueFields)
        : HudItemsFixture(catalogueFields) {
        // Tests may change these two values, and the config outlives the test, so they are kept
        // for the destructor to put back.
        auto& remote = Brask::PellumoConfig::remoteConfig();
        _savedTaskToShow = remote.taskToShowCurrencies;
        _savedHideOnMove = remote.hideResourcesPanelOnMove;
        // Clears what was registered before, so that only the handlers below answer. They capture
        // this fixture and must not be called once it is gone.
        UIFacadeModel::UnregisterScreens();
        UIFacadeModel::RegisterScreen(UIFacadeScreen::Shop,
                                      {[this](Tundralis::IModelsHolder&, UIFacadeModel&, const UIFacadeRequest& request) {
                                           opened.push_back("shop " + request.strategy);
                                       },
                                       nullptr});
        UIFacadeModel::RegisterGetMoreItems(
            {[this](const std::vector<Tundralis::ItemTypeAmountPair>& items, const std::string& placement,
                    Tundralis::IModelsHolder&) {
                 // One line per item: a request for two items adds two lines, an empty request
                 // adds none but still gets a window view model.
                 for (const auto& pair : items)
                     opened.push_back("get more " + Tundralis::ItemIdText(pair.Id()) + " " +
                                      std::to_string(pair.Amount()) + " " + placement);
                 return std::make_shared<GetMore>();
             },
             [](std::shared_ptr<Tundralis::UI::IGetMoreItemsWindowViewModel>, Tundralis::IModelsHolder&) {}});
        // The flag is read at each check, so a test can flip getMoreOpen after the bar is built.
        UIFacadeModel::RegisterGetMoreItemsOpenCheck([this](Tundralis::IModelsHolder&) { return getMoreOpen; });
        models.inventory = inventory.get();
        models.time = &time;
        models.flyingResources = &flights;
        models.renewableItems = renewables.get();
        models.story = &story;
        models.uiFacade = &facade;
        models.expeditions = &expeditions;
    }
    ~ResourceBarTest() override {
        // The bar goes first, while the models and fakes it was built over still exist. It is null
        // in a test that never called Make.
        if (bar) bar->Dispose();
        UIFacadeModel::UnregisterScreens();
        auto& remote = Brask::PellumoConfig::remoteConfig();
        remote.taskToShowCurrencies = _savedTaskToShow;
        remote.hideResourcesPanelOnMove = _savedHideOnMove;
    }

    ResourcesPanelViewModel& Make(ResourcesPanelOptions options = HudOptions()) {
        // A second call replaces the bar, so a reference from an earlier call is then no longer
        // valid.
        bar = std::make_unique<ResourcesPanelViewModel>(models, std::move(options));
        return *bar;
    }
    void Add(ItemId id, int amount) { inventory->Add(id, amount, "Test"); }
    void Remove(ItemId id, int amount) { inventory->Remove(id, amount, "Test"); }
    std::vector<std::string> Recent() const {
        std::vector<std::string> names;
        // Needs a bar from Make, like the two lookups below.
        auto* list = bar->RecentItems();
        for (int i = 0; i < list->Count(); ++i) names.push_back(Tundralis::ItemIdText((*list)[i]->GetItemId()));
        return names;
    }
    const ResourcesPanelItem& Static(ItemId id) const {
        for (const auto& item : bar->StaticItemViewModels())
            if (item->GetItemId() == id) return item;
        // Throwing lets the method return a reference, and a missing item fails the test at the
        // lookup.
        throw std::out_of_range("no such static item");
    }
    const ResourcesPanelItem& Listed(ItemId id) const {
        for (const auto& item : bar->ItemsViewModels())
            if (item->GetItemId() == id) return item;
        throw std::out_of_range("no such list item");
    }

    // Declared before the facade, which is constructed from it.
    TasksTests::FakeModels holder;
    UIFacadeModel facade{holder};
    FakeFlights flights;
    FakeStory story;
    FakeExpeditions expeditions;
    ResourcesPanelModels models;
    // Declared after the fakes and the models, so it is destroyed before them.
    std::unique_ptr<ResourcesPanelViewModel> bar;
    std::vector<std::string> opened;
    bool getMoreOpen = false;

private:
    int _savedTaskToShow = 0;
    int _savedHideOnMove = 0;
};

}  // namespace HudTests

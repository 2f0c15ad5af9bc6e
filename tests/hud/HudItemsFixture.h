/*
 * Builds a loaded inventory and fuel refill on fixed time and fuel settings, so tests can set an
 * amount, move the clock and raise ticks by hand. The constructor overrides two values in the
 * shared remote config, sets the clock, and loads the inventory before the renewables model that
 * is built on it. The destructor undoes this, disposing of the renewables before the config and
 * the device clock come back.
 */
#pragma once

// The items the bar and its timers read: a catalogue with every bar category,
// the inventory, the refilling fuel and the time model whose second tick
// drives the timers, on a fixed device clock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/PellumoConfig.h"
#include "items/inventory/InventoryModel.h"
#include "items/renewable/RenewableItemsModel.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"
#include "tests/items/ItemsTestSupport.h"

namespace HudTests {

inline const char* const BarCatalogueFields = R"({
    "_resources": [
        {"_id": "Wood", "_icon": "Sprites/Wood", "_effectColor": [0.5, 0.25, 0, 1]},
        {"_id": "Metal", "_icon": "Sprites/Metal"},
        {"_id": "Nail", "_icon": "Sprites/Nail"},
        {"_id": "Rope", "_icon": "Sprites/Rope"},
        {"_id": "Rubber", "_icon": "Sprites/Rubber"},
        {"_id": "Money", "_icon": "Sprites/Money"}],
    "_uniqueResources": [{"_id": "UnrefinedFuel", "_category": "UniqueResource", "_icon": "Sprites/UnrefinedFuel"}],
    "_currencies": [
        {"_id": "Coins", "_category": "Currency", "_icon": "Sprites/Coins"},
        {"_id": "Gems", "_category": "Currency", "_icon": "Sprites/Gems"},
        {"_id": "Fuel", "_category": "Currency", "_isRenewable": true, "_icon": "Sprites/Fuel"},
        {"_id": "Crystal", "_category": "Currency", "_icon": "Sprites/Crystal"}],
    "_keys": [{"_id": "KeySilver", "_category": "Key", "_icon": "Sprites/KeySilver"}],
    "_outfits": [{"_id": "GamblerHat", "_category": "Equipment"}]
})";

class HudItemsFixture : public ItemsTests::InventoryFixture {
protected:
    static constexpr std::int64_t T0 = 1'800'000'000;
    static constexpr std::int64_t RegenSeconds = 1200;

    explicit HudItemsFixture(const std::string& catalogueFields = BarCatalogueFields) {
        auto& remote = Brask::PellumoConfig::remoteConfig();
        _savedMax = remote.energyMax;
        _savedDuration = remote.energyRegenDuration;
        remote.energyMax = 30;
        remote.energyRegenDuration = static_cast<int>(RegenSeconds);
        Engine::Clock::Set(T0);
        items = LoadCatalogue(catalogueFields);
        // The callback returns the address of a member of this fixture, so it gives access to
        // whatever the list holds at the time of the call. The list is still empty while this
        // constructor runs.
        inventory = std::make_unique<Tundralis::InventoryModel>(items, [this]() { return &initialResources; });
        inventory->LoadSync();
        renewables = std::make_unique<Tundralis::RenewableItemsModel>(*inventory, nullptr, time);
        renewables->LoadSync();
    }
    ~HudItemsFixture() override {
        renewables->Dispose();
        auto& remote = Brask::PellumoConfig::remoteConfig();
        remote.energyMax = _savedMax;
        remote.energyRegenDuration = _savedDuration;
        Engine::Clock::UseDeviceClock();
    }

    // Fuel at the amount, its running unit started `elapsed` seconds ago.
    void SetFuel(int amount, std::int64_t elapsed) {
        // Add takes a difference, so the wanted amount is turned into one: from 10 to 30 it adds
        // 20, from 30 to 10 it adds -20.
        inventory->Add(Tundralis::ItemId::Fuel, amount - inventory->GetAmount(Tundralis::ItemId::Fuel), "Test");
        renewables->Data().SetStart(Tundralis::ItemId::Fuel, Engine::Clock::UtcNowSeconds() - elapsed);
    }
    // One second tick, the device clock moved by `seconds`.
    void Tick(std::int64_t seconds = 1) {
        Engine::Clock::Advance(double(seconds));
        // The event carries the running number of ticks, not the seconds moved: Tick(60) advances
        // the clock by a minute yet raises the event once, with a number one higher than before.
        time.SecondsTick.Raise(++_ticks);
    }

    const Tundralis::ItemsSettings* items = nullptr;
    std::vector<Tundralis::ResourceSerializable> initialResources;
    Tundralis::TimeModel time;
    // Declared ahead of renewables, so it is destroyed after the model built on it.
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    std::unique_ptr<Tundralis::RenewableItemsModel> renewables;

private:
    int _savedMax = 0;
    int _savedDuration = 0;
    int _ticks = 0;
};

}  // namespace HudTests

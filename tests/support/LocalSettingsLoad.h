#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tests/support/TestHost.h"

namespace Tests {

// Loads the written "Settings/Local" (its handle kept in `handles`), then the
// settings model over it and the inventory of its items, loaded. A collection
// that does not load fails fatally with the errors logged so far: call it
// under ASSERT_NO_FATAL_FAILURE.
inline void LoadLocalSettingsAndInventory(TestHost& host, Engine::AssetCatalogue& catalogue,
                                          std::vector<Engine::AssetHandle>& handles,
                                          Tundralis::LocalSettingsCollection*& collection,
                                          std::unique_ptr<Tundralis::SettingsModel>& settings,
                                          std::unique_ptr<Tundralis::InventoryModel>& inventory) {
    Engine::AssetHandle local = catalogue.LoadAsset("Settings/Local");
    collection = local.ResultAs<Tundralis::LocalSettingsCollection>();
    handles.push_back(std::move(local));
    ASSERT_NE(collection, nullptr) << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
    settings = std::make_unique<Tundralis::SettingsModel>(*collection);
    inventory = std::make_unique<Tundralis::InventoryModel>(collection->Items<Tundralis::ItemsSettings>(), nullptr);
    inventory->LoadSync();
}

}  // namespace Tests

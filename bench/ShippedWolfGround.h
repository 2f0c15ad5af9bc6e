#pragma once

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/enemies/EnemiesSettings.h"
#include "combat/enemies/EnemyTypes.h"
#include "platform/FrameServices.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/character/Character.h"
#include "player/character/Health.h"

namespace BenchWolves {

// A 100 x 100 floor with its top at height 0 and the navigation mesh scanned
// over it (one frame of `delta` first, so the collider is in the world).
inline void MakeFloorWithNavigationMesh(Engine::Runtime& runtime, float delta) {
    auto* floor = Engine::GameObject::Create("Floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
    auto* service = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
    Engine::RecastGraphSettings graph;
    graph.forcedBoundsSize = {104, 8, 104};
    graph.cellSize = 0.5f;
    service->SetGraphSettings(graph);
    runtime.Step(delta);
    service->Scan();
}

// The shipped settings of the common wolf (null when they do not load); the
// handle keeps them loaded.
inline const Tundralis::Gameplay::Enemies::EnemySettings* LoadShippedWolfSettings(Engine::AssetCatalogue& catalogue,
                                                                                 Engine::AssetHandle& handle) {
    using namespace Tundralis::Gameplay::Enemies;
    // The catalogue names classes of libraries a benchmark leaves out; those entries only are skipped.
    const Engine::LogLevel level = Engine::Log::MinimumLevel();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::None);
    handle = catalogue.LoadAsset<EnemiesSettings>("Settings/EnemiesSettings");
    Engine::Log::SetMinimumLevel(level);
    const auto* all = handle.ResultAs<EnemiesSettings>();
    return all != nullptr ? all->Get(typeid(Tundralis::EntitiesSpawnSystem::WolfEnemyNormal)) : nullptr;
}

// The physics layers of the content's game.json, as the host sets them (the
// wolf template names the enemy layer).
inline void UseGameLayers(const std::string& contentDir) {
    std::ifstream file(contentDir + "/game.json");
    const nlohmann::json game = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::pair<std::string, int>> layers;
    if (game.is_object() && game.contains("layers") && game["layers"].is_object())
        for (const auto& entry : game["layers"].items())
            if (entry.value().is_number_integer()) layers.emplace_back(entry.key(), entry.value().get<int>());
    Engine::LayerMask::Set(layers);
}

// The world the shipped wolves run in: the game's layers, the frame services,
// errors only in the log, the floor with its mesh; answers the common wolf's
// settings.
inline const Tundralis::Gameplay::Enemies::EnemySettings* PrepareWolfWorld(Engine::Runtime& runtime, float delta,
                                                                          const std::string& contentDir,
                                                                          Engine::AssetCatalogue& catalogue,
                                                                          Engine::AssetHandle& handle) {
    UseGameLayers(contentDir);
    Engine::InstallFrameServices(runtime);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    MakeFloorWithNavigationMesh(runtime, delta);
    return LoadShippedWolfSettings(catalogue, handle);
}

// The avatar the wolves hunt: a capsule with a health of `health`, standing at the origin.
inline Tundralis::Gameplay::Character* MakeAvatar(float health) {
    auto* avatar = Engine::GameObject::Create("Player");
    avatar->AddComponent<Tundralis::Gameplay::Health>()->Init(health);
    avatar->AddComponent<Engine::CapsuleCollider>();
    return avatar->AddComponent<Tundralis::Gameplay::Character>();
}

}  // namespace BenchWolves

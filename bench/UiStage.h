#pragma once

// The stage a window benchmark runs on: the saving coordinator over no game
// state, a runtime over a content folder with the frame services, the
// persistent scene holding the shipped UI root, and the asset catalogue.
#include <filesystem>
#include <memory>

#include "platform/FrameServices.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/io/Application.h"
#include "spine/models/IGameStatesController.h"
#include "spine/saving/SavingModel.h"
#include "ui_framework/facade/UIModel.h"

namespace BenchUi {

// The game root as the saving coordinator needs it: no state, nothing switches.
class NoStates : public Tundralis::IGameStatesController {
public:
    Tundralis::IGameState* GetState() override { return nullptr; }
    void Reload() override {}
};

struct Stage {
    // `root` holds the content (written before this is made); its data folder is root/data.
    explicit Stage(const std::filesystem::path& root) {
        Engine::Application::SetPersistentDataPath(root / "data");
        Tundralis::SavingModel::DestroyInstance();
        Tundralis::SavingModel::Instance().InjectDependencies(states);
        Tundralis::SavingModel::Instance().LoadSync();
        runtime = std::make_unique<Engine::Runtime>(root);
        Engine::InstallFrameServices(*runtime);
        runtime->SetActiveScene(&runtime->CreateScene("PersistentScene"));
        ui = runtime->Instantiate(runtime->LoadTemplate("PersistentUI"))->GetComponent<Brask::UICore::UIModel>();
        catalogue = std::make_unique<Engine::AssetCatalogue>(*runtime);
        catalogue->Initialize();
    }
    // The catalogue goes before the runtime, the coordinator last.
    void Release() {
        catalogue.reset();
        runtime.reset();
        Tundralis::SavingModel::DestroyInstance();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(1.0f / 90.0f);
    }

    NoStates states;
    std::unique_ptr<Engine::Runtime> runtime;
    Brask::UICore::UIModel* ui = nullptr;
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
};

}  // namespace BenchUi

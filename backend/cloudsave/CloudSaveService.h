#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/cloudsave/ICloudSaveService.h"
#include "backend/kit/ICloudStorageService.h"
#include "backend/kit/ISessionHandler.h"
#include "platform/core/Event.h"

namespace Korvane::Ormavel::Logger {
class ILogger;
}

namespace Tundralis {
class SavingModel;
}

namespace Tundralis::CloudSave {

class CloudSaveData;
class CloudSaveSettings;

// Moves the whole local save to and from the back end as one storage object
// of the session user ("GameProgress" in "GameProgressCollection") and keeps
// the conflict flags beside it ("SaveConflicts" in
// "SaveManagementCollection"). It keeps no cache: every question reads the
// object again. A download reaches the local save only through the saving
// model's replacement, after the whole document has been read.
class CloudSaveService final : public ICloudSaveService {
public:
    using Storage = Korvane::Ormavel::Injection::ICloudStorageService;
    using SessionService = Korvane::Ormavel::Sessions::ISessionHandler;

    struct Collaborators {
        // The device is online (the internet connection model); none: offline.
        std::function<Engine::Task<bool>()> hasConnection;
        // The run model's answer whether the account may be used; none: not.
        std::function<Engine::Task<bool>()> isAccountInteractable;
        // The running build's version (the SDK model).
        std::function<std::string()> appVersion;
        // The SDK model's no-ads switch: true purchased, false not.
        std::function<void(bool)> setNoAdsPurchased;
        // The settings asset; none: cloud save is off.
        const CloudSaveSettings* settings = nullptr;
        Korvane::Ormavel::Logger::ILogger* logger = nullptr;
    };

    CloudSaveService(Storage& storageService, SavingModel& savingModel, CloudSaveData& data,
                     Collaborators collaborators);

    // The session service of the moment; may be none.
    void SetSessionService(std::shared_ptr<SessionService> sessionService) {
        _sessionService = std::move(sessionService);
    }
    const std::shared_ptr<SessionService>& CurrentSessionService() const { return _sessionService; }

    Engine::Task<bool> IsCloudSaveEnabled() override;
    Engine::Task<bool> DownloadAsync() override;
    Engine::Task<std::optional<Brask::DataByGroups>> GetCloudData() override;
    Engine::Task<void> UploadAsync(bool exceptionExpected) override;
    Engine::Task<const char*> TryUploadAsync() override;
    const char* ImmediateUploadRefusal() override;
    Engine::Task<bool> HasCloudSaveAsync() override;
    Engine::Task<bool> IsCloudHasMorePlaytimeAsync() override;
    Engine::Task<bool> HasCloudMorePassedQuestsAsync() override;
    Engine::Task<bool> IsUserExists() override;
    Engine::Task<CloudSaveControlData> GetCloudSaveControlData() override;
    Engine::Task<void> SetConflictsResolved(bool isResolved) override;

    // What became of each upload and download (a host reports them): the
    // bytes stored or read into the local save, or why nothing was.
    Engine::Event<std::size_t> Uploaded;
    Engine::Event<std::string_view> UploadFailed;  // a view: a refusal repeats every interval, unallocated
    Engine::Event<std::size_t> Downloaded;

    // Re-applies the no-ads purchase recorded in a downloaded save.
    void VerifyIAP(const Brask::DataByGroups& snapshot);

    static Korvane::Ormavel::Storage::FileInfo GetDownloadEntries();
    static Korvane::Ormavel::Storage::FileInfo GetSaveControlDownloadEntries();
    static Korvane::Ormavel::Storage::StorageEntry GetProgressUploadEntry(Brask::DataByGroups& snapshot);
    static Korvane::Ormavel::Storage::StorageEntry GetSaveControlUploadEntry(bool isConflictsResolved);

private:
    bool HasSession() const;
    void LogError(const std::string& message) const;
    // The first object's value of a load; none when there is no such value.
    static const std::string* FirstValue(const std::vector<Engine::Backend::StorageObject>& objects);

    Storage& _storageService;
    SavingModel& _savingModel;
    CloudSaveData& _data;
    Collaborators _c;
    std::shared_ptr<SessionService> _sessionService;
};

}  // namespace Tundralis::CloudSave

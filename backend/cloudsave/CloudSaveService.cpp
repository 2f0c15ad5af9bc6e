/*
 * Moves the game's save and a small conflict record between the local SavingModel and cloud
 * storage. An upload stores the local state and sends it without the cloud-save group; a download
 * is parsed, given a cloud-save group built from this device's state, and loaded over the local
 * save. The session handler comes from outside and can be replaced between calls, so methods that
 * need a session test for it when they run. Failures travel in different ways: downloads and
 * look-ups log and answer false or nothing, uploads raise UploadFailed and rethrow storage errors,
 * and the control record throws.
 */
#include "backend/cloudsave/CloudSaveService.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "backend/cloudsave/CloudSaveConstants.h"
#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/CloudSaveSettings.h"
#include "backend/cloudsave/GameDataExtensions.h"
#include "backend/kit/Response.h"
#include "sdk/core/ILogger.h"
#include "shop/StoreProductsHelper.h"
#include "spine/saving/SavingModel.h"

namespace Tundralis::CloudSave {

using Brask::DataByGroups;
using Brask::DataGroupKey;
using Korvane::Ormavel::ExceptionText;
using Korvane::Ormavel::Storage::FileInfo;
using Korvane::Ormavel::Storage::StorageEntry;

CloudSaveService::CloudSaveService(Storage& storageService, SavingModel& savingModel, CloudSaveData& data,
                                   Collaborators collaborators)
    : _storageService(storageService), _savingModel(savingModel), _data(data), _c(std::move(collaborators)) {}

// The same key and collection as the upload entries use; if one side changed alone, uploaded saves
// would no longer be found.
FileInfo CloudSaveService::GetDownloadEntries() {
    FileInfo entries;
    entries.insert(CloudSaveConstants::DefaultSaveKey, CloudSaveConstants::DefaultSaveCollection);
    return entries;
}

// The control record has a collection of its own, so it can be read and written without touching
// the progress.
FileInfo CloudSaveService::GetSaveControlDownloadEntries() {
    FileInfo entries;
    entries.insert(CloudSaveConstants::DefaultConflictsResolutionKey,
                   CloudSaveConstants::DefaultSaveManagementCollection);
    return entries;
}

StorageEntry CloudSaveService::GetProgressUploadEntry(DataByGroups& snapshot) {
    return {CloudSaveConstants::DefaultSaveKey, GameDataExtensions::AsSerialized(snapshot),
            CloudSaveConstants::DefaultSaveCollection};
}

// Sets both flags to the one value: true gives {true, true}, false gives {false, false}. The mixed
// record {true, false}, which makes the run model force a download, is never written from here.
StorageEntry CloudSaveService::GetSaveControlUploadEntry(bool isConflictsResolved) {
    return {CloudSaveConstants::DefaultConflictsResolutionKey,
            GameDataExtensions::AsSerialized(CloudSaveControlData{isConflictsResolved, isConflictsResolved}),
            CloudSaveConstants::DefaultSaveManagementCollection};
}

bool CloudSaveService::HasSession() const { return _sessionService != nullptr && _sessionService->Session() != nullptr; }

void CloudSaveService::LogError(const std::string& message) const {
    if (_c.logger != nullptr) _c.logger->Error(message);
}

// Answers null both for no object and for an object with an empty value; a caller that must tell
// them apart looks at the list itself. The pointer leads into the given vector, so the response
// must outlive its use.
const std::string* CloudSaveService::FirstValue(const std::vector<Engine::Backend::StorageObject>& objects) {
    if (objects.empty() || objects.front().Value.empty()) return nullptr;
    return &objects.front().Value;
}

Engine::Task<bool> CloudSaveService::IsCloudSaveEnabled() {
    // The setting is tested first, so a switched-off cloud save costs no connection check. Missing
    // settings or a missing check count as off.
    if (_c.settings == nullptr || !_c.settings->IsCloudSaveEnabled()) co_return false;
    co_return _c.hasConnection ? co_await _c.hasConnection() : false;
}

Engine::Task<void> CloudSaveService::UploadAsync(bool exceptionExpected) {
    const char* refusal = co_await TryUploadAsync();
    // The parameter concerns refusals only. A storage failure is rethrown inside TryUploadAsync
    // and reaches the caller even with false.
    if (refusal != nullptr && exceptionExpected) throw std::runtime_error(refusal);
}

// The part of the upload gate that needs no waiting: it tests the session alone. Null therefore
// does not promise an upload, as TryUploadAsync may still refuse over the account or the
// conflicts.
const char* CloudSaveService::ImmediateUploadRefusal() {
    if (HasSession()) return nullptr;
    const char* refusal = "Cannot upload save data. User is not logged in.";
    UploadFailed.Raise(refusal);
    return refusal;
}

Engine::Task<const char*> CloudSaveService::TryUploadAsync() {
    // Awaited before the session is looked at, so a session lost during the wait is still noticed.
    // A missing callback counts as not interactable.
    const bool interactable = _c.isAccountInteractable ? co_await _c.isAccountInteractable() : false;
    const char* refusal = nullptr;
    if (!HasSession() || !interactable)
        refusal = "Cannot upload save data. User is not logged in.";
    else if (!_data.IsConflictsResolved)
        refusal = "Cannot upload save data. Conflicts are not resolved.";
    if (refusal != nullptr) {
        UploadFailed.Raise(refusal);
        // Null means uploaded, text means refused. The texts are string literals, so the pointer
        // stays valid after the coroutine has ended.
        co_return refusal;
    }
    // One save-all: the snapshot is then read straight from the store, which
    // holds what a second one would have stored, without the cloud-save group.
    _savingModel.SaveAll();
    std::vector<StorageEntry> entries{{CloudSaveConstants::DefaultSaveKey,
                                       _savingModel.SavedSnapshotJson(DataGroupKey::CloudSaveModel),
                                       CloudSaveConstants::DefaultSaveCollection}};
    // Taken now because the entries are moved into the save call, and the size is needed
    // afterwards for the event.
    const std::size_t bytes = entries.front().Data.size();
    const auto response = co_await _storageService.Save(std::move(entries));
    if (response.Failed()) {
        // Listeners are told before the throw, since nothing after the rethrow runs.
        UploadFailed.Raise(ExceptionText(response.Exception()));
        std::rethrow_exception(response.Exception());
    }
    Uploaded.Raise(bytes);
    co_return nullptr;
}

// A document with no group of the game would wipe the local save: it counts
// as no save at all.
Engine::Task<bool> CloudSaveService::DownloadAsync() {
    // Until LoadSave is reached, each way out leaves the local save as it was, so a false answer
    // means nothing has changed.
    if (!HasSession()) {
        LogError("Cannot download save data. User is not logged in.");
        co_return false;
    }
    const auto response = co_await _storageService.Load(GetDownloadEntries());
    if (response.Failed()) {
        LogError("Error downloading save data: " + ExceptionText(response.Exception()));
        co_return false;
    }
    const std::string* value = FirstValue(response.Payload());
    // No document in the cloud is an ordinary state, so it is not logged.
    if (value == nullptr) co_return false;
    std::optional<DataByGroups> snapshot;
    try {
        snapshot = GameDataExtensions::ToDataByGroups(*value);
    } catch (const std::exception& error) {
        LogError(std::string("Error converting save data: ") + error.what());
        co_return false;
    }
    // Removed before the test for emptiness: a document holding nothing but the cloud-save group
    // then counts as empty and cannot replace the local progress.
    if (snapshot.has_value()) snapshot->RemoveData(DataGroupKey::CloudSaveModel);
    if (!snapshot.has_value() || snapshot->DataByGroup().empty()) {
        LogError("Failed to download save data. Converted data is null.");
        co_return false;
    }
    const std::string version = _c.appVersion ? _c.appVersion() : std::string();
    // LoadSave puts the incoming groups in place of the local ones, so the sign-in state has to
    // travel with them. The group is built from this device's tokens, in the sealed form the data
    // keeps, and not from whatever the uploading device had; without it the load could sign the
    // player out.
    Brask::ModelDataUpdates cloudGroup(DataGroupKey::CloudSaveModel, version);
    cloudGroup.Add(Brask::SimpleDataKey::CloudLoginStatus, Brask::DataValue(true));
    cloudGroup.Add(Brask::SimpleDataKey::CloudConflictsResolved, Brask::DataValue(true));
    cloudGroup.Add(Brask::SimpleDataKey::AuthToken, Brask::DataValue(_data.SealedAuthToken()));
    cloudGroup.Add(Brask::SimpleDataKey::RefreshToken, Brask::DataValue(_data.SealedRefreshToken()));
    snapshot->AddData(DataGroupKey::CloudSaveModel, std::move(cloudGroup));
    const DataByGroups& incoming = *snapshot;
    const std::size_t bytes = value->size();
    // The callback borrows the snapshot from this coroutine's frame, so it must not be kept and
    // run after the download has ended.
    _savingModel.LoadSave(incoming, [this, &incoming] { VerifyIAP(incoming); });
    Downloaded.Raise(bytes);
    co_return true;
}

// Sets the no-ads switch both ways, so a save without that purchase turns it off. If the store
// group is missing altogether, nothing is known and the switch stays as it is.
void CloudSaveService::VerifyIAP(const DataByGroups& snapshot) {
    const auto it = snapshot.DataByGroup().find(DataGroupKey::StoreModel);
    if (it == snapshot.DataByGroup().end()) {
        LogError("Cannot verify IAP: downloaded save has no StoreModel group.");
        return;
    }
    const bool purchased =
        it->second.GetBool(StoreProductsHelper::GetPurchasedProductID(StoreProductName::NoAds), false, false);
    if (_c.setNoAdsPurchased) _c.setNoAdsPurchased(purchased);
}

// Reads the cloud copy without loading it, for comparisons. No session, a failed load, an empty
// value and unreadable text all give nullopt, so a caller cannot tell them apart; only a
// cancellation passes through.
Engine::Task<std::optional<DataByGroups>> CloudSaveService::GetCloudData() {
    if (!HasSession()) {
        LogError("Cannot download save data. User is not logged in.");
        co_return std::nullopt;
    }
    Korvane::Ormavel::Response<std::vector<Engine::Backend::StorageObject>> response;
    try {
        response = co_await _storageService.Load(GetDownloadEntries());
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        LogError(std::string("Error CloudStorageService.Load(): ") + error.what());
        co_return std::nullopt;
    }
    if (response.Failed()) {
        LogError("Error getting cloud data: " + ExceptionText(response.Exception()));
        co_return std::nullopt;
    }
    const std::string* value = FirstValue(response.Payload());
    if (value == nullptr) co_return std::nullopt;
    try {
        co_return GameDataExtensions::ToDataByGroups(*value);
    } catch (const std::exception& error) {
        LogError(std::string("Error converting cloud data: ") + error.what());
        co_return std::nullopt;
    }
}

// Converts the document instead of just testing for its presence, so text that does not parse is
// not taken for a save.
Engine::Task<bool> CloudSaveService::HasCloudSaveAsync() {
    if (!HasSession()) co_return false;
    const auto response = co_await _storageService.Load(GetDownloadEntries());
    if (response.Failed()) {
        LogError("Error getting cloud data : " + ExceptionText(response.Exception()));
        co_return false;
    }
    const std::string* value = FirstValue(response.Payload());
    if (value == nullptr) co_return false;
    try {
        co_return GameDataExtensions::ToDataByGroups(*value).has_value();
    } catch (const std::exception& error) {
        LogError(std::string("Error converting cloud data in HasCloudSaveAsync: ") + error.what());
        co_return false;
    }
}

Engine::Task<bool> CloudSaveService::IsUserExists() {
    const auto response = co_await _storageService.Load(GetDownloadEntries());
    co_return !response.Payload().empty();
}

Engine::Task<bool> CloudSaveService::IsCloudHasMorePlaytimeAsync() {
    const std::optional<DataByGroups> cloud = co_await GetCloudData();
    if (!cloud.has_value()) co_return false;
    // Read after the cloud has answered, so progress made during the wait counts for the local
    // side.
    const DataByGroups local = _savingModel.GetSaveData();
    // Strictly less: with 100 on both sides the answer is false, and the cloud needs at least 101
    // against a local 100. A tie thus never speaks for the cloud copy.
    co_return GameDataExtensions::PlayTimeOf(local) < GameDataExtensions::PlayTimeOf(*cloud);
}

Engine::Task<bool> CloudSaveService::HasCloudMorePassedQuestsAsync() {
    const std::optional<DataByGroups> cloud = co_await GetCloudData();
    if (!cloud.has_value()) co_return false;
    const DataByGroups local = _savingModel.GetSaveData();
    // The same rule for completed tasks: equal counts, or no readable cloud copy, answer false.
    co_return GameDataExtensions::CompletedTasksOf(local) < GameDataExtensions::CompletedTasksOf(*cloud);
}

// A record that cannot be read is a failure, never a reason to write one:
// writing "resolved" over a pending conflict would drop it.
Engine::Task<CloudSaveControlData> CloudSaveService::GetCloudSaveControlData() {
    std::optional<CloudSaveControlData> record;
    bool missing = false;
    try {
        const auto response = co_await _storageService.Load(GetSaveControlDownloadEntries());
        // Thrown inside the try, so a failed response gets the same wrapping as a load that throws
        // by itself.
        if (response.Failed()) std::rethrow_exception(response.Exception());
        const std::string* value = FirstValue(response.Payload());
        if (value != nullptr) {
            record = GameDataExtensions::ToData(*value);
        } else if (!response.Payload().empty()) {
            // An object that exists with an empty value is an unreadable record, not a missing
            // one, and so must not be replaced.
            throw std::runtime_error("The control record is empty");
        } else {
            missing = true;
        }
        // An account without a record has no conflict pending, so the resolved state is written
        // for it. If that write fails, the whole call fails with it.
        if (missing) co_await SetConflictsResolved(true);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Failed to load cloud save control data."));
    }
    // For a new record the answer is the value just written, without reading it back.
    co_return missing ? CloudSaveControlData{true, true} : *record;
}

// Writes the cloud record only. The local IsConflictsResolved flag, which TryUploadAsync tests, is
// not changed here.
Engine::Task<void> CloudSaveService::SetConflictsResolved(bool isResolved) {
    std::vector<StorageEntry> entries{GetSaveControlUploadEntry(isResolved)};
    const auto response = co_await _storageService.Save(std::move(entries));
    if (response.Failed()) std::rethrow_exception(response.Exception());
}

}  // namespace Tundralis::CloudSave

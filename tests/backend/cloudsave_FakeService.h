/*
 * Stands in for the cloud-save service with coroutines that record their name in a shared list and
 * then answer from public fields. A test sets the fields, runs the code that uses the service, and
 * reads the list or Count to see which calls were made and in what order. Most failures are
 * switched on by a flag and thrown after the call has been recorded, so a failed call still shows
 * up.
 */
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/cloudsave/ICloudSaveService.h"

namespace CloudSaveTests {

// The cloud-save service as the flow's steps and windows see it: answers set
// by the test, each call recorded.
class FakeCloudService : public Tundralis::CloudSave::ICloudSaveService {
public:
    bool enabled = true;
    bool morePlaytime = false;
    bool moreQuests = false;
    bool failComparison = false;
    bool downloadResult = true;
    bool hasCloudSave = false;
    bool failSetResolved = false;
    bool failUpload = false;
    std::optional<Brask::DataByGroups> cloudData;
    // Stays as the test set it: SetConflictsResolved records its call but does not change what
    // GetCloudSaveControlData answers.
    Tundralis::CloudSave::CloudSaveControlData control{true, true};
    std::vector<std::string> calls;
    // Runs inside the download call before any frame has passed, while onDownloadEnd runs after
    // the last waited frame and just before the answer.
    std::function<void()> onDownload;
    // The download answers after this many frames, then runs onDownloadEnd.
    int downloadFrames = 0;
    std::function<void()> onDownloadEnd;

    Engine::Task<bool> IsCloudSaveEnabled() override {
        calls.push_back("IsCloudSaveEnabled");
        co_return enabled;
    }
    Engine::Task<bool> DownloadAsync() override {
        calls.push_back("DownloadAsync");
        if (onDownload) onDownload();
        // With downloadFrames at 0 nothing is awaited, and both hooks run one after the other
        // without a pause.
        for (int i = 0; i < downloadFrames; ++i) co_await Engine::NextFrame();
        if (onDownloadEnd) onDownloadEnd();
        co_return downloadResult;
    }
    Engine::Task<std::optional<Brask::DataByGroups>> GetCloudData() override {
        calls.push_back("GetCloudData");
        co_return cloudData;
    }
    Engine::Task<void> UploadAsync(bool exceptionExpected) override {
        // The argument only changes the recorded text; failUpload throws in either case.
        calls.push_back(exceptionExpected ? "UploadAsync(true)" : "UploadAsync(false)");
        if (failUpload) throw std::runtime_error("the back end refused the write");
        co_return;
    }
    Engine::Task<bool> HasCloudSaveAsync() override {
        calls.push_back("HasCloudSaveAsync");
        co_return hasCloudSave;
    }
    Engine::Task<bool> IsCloudHasMorePlaytimeAsync() override {
        calls.push_back("IsCloudHasMorePlaytimeAsync");
        if (failComparison) throw std::out_of_range("The save has no PlayTimeModel group");
        co_return morePlaytime;
    }
    Engine::Task<bool> HasCloudMorePassedQuestsAsync() override {
        calls.push_back("HasCloudMorePassedQuestsAsync");
        co_return moreQuests;
    }
    // Not recorded, so this call never appears in a list of expected calls.
    Engine::Task<bool> IsUserExists() override { co_return true; }
    Engine::Task<Tundralis::CloudSave::CloudSaveControlData> GetCloudSaveControlData() override {
        calls.push_back("GetCloudSaveControlData");
        co_return control;
    }
    Engine::Task<void> SetConflictsResolved(bool isResolved) override {
        calls.push_back(isResolved ? "SetConflictsResolved(true)" : "SetConflictsResolved(false)");
        if (failSetResolved) throw std::runtime_error("the control write failed");
        co_return;
    }

    // Matches the whole recorded text, argument included: "UploadAsync(true)" is found, plain
    // "UploadAsync" gives 0.
    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& c : calls) count += c == call ? 1 : 0;
        return count;
    }
};

}  // namespace CloudSaveTests

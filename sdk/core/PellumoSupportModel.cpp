/*
 * Runs the support page request as a coroutine: ShowSupportPageAsync awaits GenerateUrlAsync,
 * checks the address it yields, then opens it or shows the toast. The model has its own HTTP
 * client and polls it frame by frame while it waits. Settings must be in place first, from
 * ApplySettings or LoadAssets; without an endpoint address BuildRequest throws, and
 * GenerateUrlAsync logs that and yields none. Cancelling _lifetime in the destructor ends a wait
 * that is still open.
 */
#include "sdk/core/PellumoSupportModel.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <utility>

#include "crafting/views/IToastPresenter.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Uri.h"
#include "sdk/core/GenerateUrlRequestPayload.h"
#include "sdk/core/GenerateUrlResponse.h"
#include "sdk/core/HelpRequestSettings.h"
#include "sdk/core/ISessionUserIdSource.h"
#include "sdk/core/Pellumo.h"

namespace Pellumo::PellumoSpace {

namespace {

template <typename I>
I* FirstProvider(const std::vector<Tundralis::IModel*>& models) {
    for (Tundralis::IModel* model : models)
        if (auto* provider = dynamic_cast<I*>(model)) return provider;
    return nullptr;
}

// One request in flight: filled by the client's callback on the frame loop.
struct Exchange {
    // Set after response is stored, and tested by the waiting loop. It means answered, not
    // succeeded: the transport result and the status are looked at afterwards.
    bool done = false;
    Engine::HttpResponse response;
};

}  // namespace

PellumoSupportModel::PellumoSupportModel(const Tundralis::ISessionUserIdSource* socialModel,
                                         Tundralis::UI::IToastPresenter* uiModel)
    : _socialModel(socialModel), _uiModel(uiModel), _httpClient(std::make_unique<Engine::HttpClient>()) {}

PellumoSupportModel::~PellumoSupportModel() { _lifetime.Cancel(); }

std::unique_ptr<PellumoSupportModel> PellumoSupportModel::FromPersistentModels(
    const std::vector<Tundralis::IModel*>& earlier) {
    return std::make_unique<PellumoSupportModel>(FirstProvider<Tundralis::ISessionUserIdSource>(earlier),
                                                 FirstProvider<Tundralis::UI::IToastPresenter>(earlier));
}

void PellumoSupportModel::ApplySettings(const HelpRequestSettings& settings) {
    // Set even when the settings hold no address or token, so LoadAssets does not replace applied
    // settings with the catalogue's.
    _settingsApplied = true;
    _endpointUrl = settings.endpointUrl;
    _token = settings.ResolveToken();
    _requestTimeoutSeconds = settings.requestTimeoutSeconds;
}

void PellumoSupportModel::LoadAssets() {
    if (_settingsApplied) return;
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    // Start-up goes on without these settings: the endpoint address stays empty, so a later
    // request ends in an error line and the toast.
    if (catalogue == nullptr || catalogue->FindLocation(HelpRequestSettings::kAddress) == nullptr) {
        Engine::Log::Warning(std::string("[HelpRequest] No ") + HelpRequestSettings::kAddress +
                             ": the support page cannot be asked for");
        return;
    }
    Engine::AssetHandle handle = catalogue->LoadAsset<HelpRequestSettings>(HelpRequestSettings::kAddress);
    if (auto* settings = handle.ResultAs<HelpRequestSettings>()) ApplySettings(*settings);
    // Released only after ApplySettings has copied the values; settings must not be used past this
    // line.
    handle.Release();
}

void PellumoSupportModel::ShowSupportPage() { ShowSupportPageAsync().Forget(); }

Engine::Task<void> PellumoSupportModel::ShowSupportPageAsync() {
    const std::optional<std::string> url = co_await GenerateUrlAsync();
    // An empty address counts as none, because GenerateUrlAsync hands on the url of a success
    // answer without looking at it.
    if (!url.has_value() || url->empty()) {
        if (_uiModel != nullptr)
            _uiModel->ShowToast(kFailureToast);
        else
            Engine::Log::Warning(kFailureToast);
        co_return;
    }
    // The address comes from the network and goes on to the system's URL opener, so only what
    // IsWebPage accepts gets that far.
    if (!GenerateUrlResponse::IsWebPage(*url)) {
        // The address itself is not logged: it may carry the player's page token.
        Engine::Log::Error("[HelpRequest] generate-url answered an address that is not a web page");
        if (_uiModel != nullptr)
            _uiModel->ShowToast(kFailureToast);
        else
            Engine::Log::Warning(kFailureToast);
        co_return;
    }
    Engine::Application::OpenURL(*url);
}

GenerateUrlRequestPayload PellumoSupportModel::BuildRequestPayload() const {
    const PellumoInfo& info = Pellumo::info();
    std::optional<std::string> userId;
    // Asked anew for each request, so a user id that changes between two requests shows up in the
    // second. No id is sent as an empty external_id, the same as no session source.
    if (_socialModel != nullptr) userId = _socialModel->CurrentSessionUserId();
    GenerateUrlRequestPayload payload;
    payload.game_version = info.gameVersion();
    payload.session = info.sessionId();
    payload.idfa = info.deviceIDFA();
    payload.external_id = userId.value_or("");
    payload.device_id = info.deviceId();
    payload.device_name = info.deviceModel();
    payload.device_os = info.deviceOS();
    return payload;
}

std::string PellumoSupportModel::BuildRequestBody() const { return BuildRequestPayload().ToJson(); }

Engine::HttpRequest PellumoSupportModel::BuildRequest() const {
    // GenerateUrlAsync calls this inside its try block, so the throw becomes an error line and no
    // address rather than leaving the coroutine.
    if (_endpointUrl.empty()) throw std::runtime_error("no help-request address is set");
    Engine::HttpRequest request;
    request.method = "POST";
    request.url = Engine::Uri::Combine(_endpointUrl, kGenerateUrlPath);
    request.headers.emplace_back("Authorization", "Bearer " + _token);
    request.headers.emplace_back("Accept", "application/json");
    request.body = BuildRequestBody();
    request.contentType = "application/json; charset=utf-8";
    request.timeoutSeconds = _requestTimeoutSeconds;
    return request;
}

std::optional<std::string> PellumoSupportModel::ReadUrl(const Engine::HttpResponse& response) {
    std::optional<GenerateUrlResponse> answer = GenerateUrlResponse::Read(response.body);
    if (!answer.has_value()) return std::nullopt;
    return std::move(answer->url);
}

Engine::Task<std::optional<std::string>> PellumoSupportModel::GenerateUrlAsync() {
    // With no endpoint address this test is passed over on purpose of order: BuildRequest then
    // reports the missing address, not the missing token.
    if (!_endpointUrl.empty() && _token.empty()) {
        // Without a token the endpoint can only refuse: nothing is sent.
        Engine::Log::Warning(kNoTokenWarning);
        co_return std::nullopt;
    }
    const Engine::CancellationToken token = _lifetime.Token();
    // Owned by both this coroutine and the callback, so an answer that comes after the coroutine
    // has ended still has a place to be written. Each call makes its own, so two overlapping calls
    // do not mix their answers.
    auto exchange = std::make_shared<Exchange>();
    bool failed = false;
    std::string failure;
    try {
        _httpClient->SendAsync(BuildRequest(), [exchange](const Engine::HttpResponse& response) {
            exchange->response = response;
            exchange->done = true;
        });
    } catch (const std::exception& error) {
        failed = true;
        failure = error.what();
    }
    if (failed) {
        Engine::Log::Error("[HelpRequest] generate-url request errored: " + failure);
        co_return std::nullopt;
    }

    // The answer arrives through the client's poll; the wait ends with
    // OperationCanceled once the model is gone, before `this` is touched again.
    while (!exchange->done) {
        // The wait must stay ahead of Poll: it throws once the model is cancelled, and Poll goes
        // through a member of the model.
        co_await Engine::NextFrame(token);
        _httpClient->Poll();
    }

    const Engine::HttpResponse& response = exchange->response;
    if (!response.transportOk) {
        Engine::Log::Error("[HelpRequest] generate-url request errored: " + response.error);
        co_return std::nullopt;
    }
    // Kept apart from the transport test because the log differs: a lost connection logs the
    // client's error text, a refused request logs its status and reason, such as 403 Forbidden.
    if (!response.IsSuccess()) {
        Engine::Log::Error("[HelpRequest] generate-url failed: " + std::to_string(response.status) + " " +
                           response.reason);
        co_return std::nullopt;
    }
    // A success status can still bring a body that ReadUrl throws on. A body that reads as nothing
    // does not throw; it yields no address and writes no error line here.
    try {
        co_return ReadUrl(response);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Engine::Log::Error("[HelpRequest] generate-url request errored: " + failure);
    co_return std::nullopt;
}

}  // namespace Pellumo::PellumoSpace

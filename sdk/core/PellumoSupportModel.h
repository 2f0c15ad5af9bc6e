#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "sdk/core/GenerateUrlRequestPayload.h"
#include "spine/loading/ISupportPageOpener.h"
#include "spine/models/ModelBase.h"

namespace Engine {
class HttpClient;
struct HttpRequest;
struct HttpResponse;
}  // namespace Engine
namespace Tundralis {
class ISessionUserIdSource;
class IModel;
}  // namespace Tundralis
namespace Tundralis::UI {
class IToastPresenter;
}

namespace Pellumo::PellumoSpace {

class HelpRequestSettings;

// Opens the player's help page: asks the help-request endpoint for a page
// address for this player and device, then opens it in the browser. Every
// failure ends in one error line (when there was one to write) and the toast
// "Failed do show support page !"; nothing is retried. No saved data.
class PellumoSupportModel : public Tundralis::ModelBase, public Tundralis::ISupportPageOpener {
public:
    static constexpr const char* kGenerateUrlPath = "api/v1/help-requests/generate-url";
    static constexpr const char* kFailureToast = "Failed do show support page !";
    static constexpr const char* kNoTokenWarning =
        "[HelpRequest] No help-request token is set (TUNDRALIS_HELP_REQUEST_TOKEN): the request is not sent";

    // Both may be null: without a session source the request carries an
    // empty external_id; without a toast presenter the toast text is logged
    // as a warning. Both must outlive the model.
    PellumoSupportModel(const Tundralis::ISessionUserIdSource* socialModel, Tundralis::UI::IToastPresenter* uiModel);
    // Stops the request in flight; its flow ends without a toast.
    ~PellumoSupportModel() override;

    // The persistent start-up's creation: the collaborators are the first
    // earlier models that provide them.
    static std::unique_ptr<PellumoSupportModel> FromPersistentModels(const std::vector<Tundralis::IModel*>& earlier);

    // Copies the endpoint, the resolved token (the environment's over the
    // file's; the placeholder is no token) and the time limit; the model loads
    // the catalogue's Settings/HelpRequestSettings when none were applied.
    // Without a token no request is sent: a warning says so, the toast shows.
    void ApplySettings(const HelpRequestSettings& settings);

    // Starts the flow and returns at once.
    void ShowSupportPage() override;
    // The page address, then the browser or the toast.
    Engine::Task<void> ShowSupportPageAsync();
    // The generated page address; none on any failure.
    Engine::Task<std::optional<std::string>> GenerateUrlAsync();

    // The request body: game_version, session, idfa, external_id, device_id,
    // device_name, device_os, in this order.
    GenerateUrlRequestPayload BuildRequestPayload() const;
    std::string BuildRequestBody() const;

    // The url of a success answer; none for a body that reads as nothing.
    // Throws for a body that cannot be read.
    static std::optional<std::string> ReadUrl(const Engine::HttpResponse& response);

protected:
    void LoadAssets() override;

private:
    Engine::HttpRequest BuildRequest() const;

    const Tundralis::ISessionUserIdSource* _socialModel;
    Tundralis::UI::IToastPresenter* _uiModel;
    std::unique_ptr<Engine::HttpClient> _httpClient;
    Engine::CancellationTokenSource _lifetime;
    bool _settingsApplied = false;
    std::string _endpointUrl;
    std::string _token;  // never logged
    double _requestTimeoutSeconds = 10.0;
};

}  // namespace Pellumo::PellumoSpace

/*
 * Connects the social model's socket when the application gains focus, provided that a socket and
 * a session exist and the socket is not connected yet.
 */
#include "backend/social/SocketControlModel.h"

#include <exception>
#include <string>

#include "backend/social/PellumoSocialModel.h"
#include "platform/core/Log.h"

namespace Tundralis::PellumoSocial::Model {

namespace {

// The attempt's own outcome is not observed.
Engine::Task<void> ConnectQuietly(Engine::Task<void> connect) {
    try {
        co_await connect;
    } catch (...) {
    }
}

}  // namespace

SocketControlModel::SocketControlModel(PellumoSocialModel& socialModel) : _socialModel(&socialModel) {}

SocketControlModel::~SocketControlModel() = default;

void SocketControlModel::OnApplicationFocus(bool focus) {
    if (!focus) return;
    try {
        const std::shared_ptr<Engine::Backend::ISocket>& socket = _socialModel->Socket();
        if (socket == nullptr || socket->IsConnected()) return;
        auto* sessions = _socialModel->SessionService();
        if (sessions == nullptr || sessions->Session() == nullptr) return;
        // One attempt at a time: a focus gain during an attempt leaves it running.
        if (_connecting.IsValid() && !_connecting.IsCompleted()) return;
        // Errors thrown while the attempt is being set up reach the catch below and are logged;
        // those of the connection itself end silently in ConnectQuietly, and the next focus gain
        // can try again.
        _connecting = ConnectQuietly(socket->ConnectAsync(sessions->Session(), false, ConnectTimeoutSeconds, "en"));
        _connecting.Start();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[SocketControlModel] error on connnect async : ") + error.what());
    }
}

}  // namespace Tundralis::PellumoSocial::Model

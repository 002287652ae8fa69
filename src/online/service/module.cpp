/*
 * Registers the online service with the parts it is built from, and keeps watch on its connection.
 * `Module::Initialize` logs each change of the connection that the service signals, and starts a
 * new attempt after a permanent failure.
 */
#include "online/service/module.h"

#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "online/service/rest_client.h"
#include "online/service/service.h"

namespace Chess::Online {

void RegisterOnline(Services& services) {
    services.Add<Config>();
    services.Add<AccountLink>();
    services.Add<HttpClient>();
    services.Add<RtsClient>();
    services.Add<SocketRtsEvents>();
    services.Add<Socket>();
    services.Add<SocketClient>();
    services.Add<RestClient>();
    services.Add<ApiClient>();
    services.Add<Service>();
    services.Add<Module>();
}

void Module::Initialize() {
    // The observers outlive this call, so the lambda copies its arguments. Copying the bare `name`
    // and `flagName` pointers is enough because they point to string literals.
    const auto logWithFlag = [this](auto event, const char* name, const char* flagName) {
        Observe(_service, event, [=, this](bool flag) {
            Log::Info(Format("{0}({1}: {2})", name, flagName, BoolText(flag)), this);
        });
    };
    logWithFlag(&Service::OnConnected, "OnConnected", "wasReconnected");
    logWithFlag(&Service::OnDisconnectedUnexpectedly, "OnDisconnectedUnexpectedly",
                "willReconnectAutomatically");
    logWithFlag(&Service::OnConnectionFailed, "OnConnectionFailed", "willRetryAutomatically");
    Observe(_service, &Service::OnDisconnectedExpectedly,
            [this] { Log::Info("OnDisconnectedExpectedly()", this); });
    Observe(_service, &Service::OnConnectionFailedPermanently, [this] {
        Log::Info("OnConnectionFailedPermanently()", this);
        // After a permanent failure the service is told to connect afresh. The task is not
        // awaited, and its outcome arrives through the signals observed here.
        Forget(_service.ConnectAsync());
    });
}

bool Module::IsConnected() const {
    return _service.IsConnected();
}

} // namespace Chess::Online

#include "online_support/online_test.h"

#include "core/config/app_config.h"
#include "online/service/module.h"
#include "platform/backend_link/backend_identity.h"

namespace Chess::Testing {
namespace {

/// Enough for an exchange over loopback on an idle machine.
constexpr Duration MomentForSockets = 3ms;
constexpr int FirstAvatarId = 1;

} // namespace

void UseServer(TestPhone& phone, const QUrl& server) {
    phone.Use([server](Services& services) {
        AppConfig& config = services.Get<AppConfig>();
        config.ApiBaseUrl = server.toString();
        config.StagingServer = config.ProductionServer = {server.host(), TestBackend::ServerKey};
        config.GameServerPort = server.port();
        config.GameServerScheme = server.scheme();

        services.Add<BackendLink>(
            [server](Services& all) { return all.Make<BackendLink>(BackendAddress{server}); });
        services.Add<Identity>([](Services& all) { return all.Make<BackendIdentity>(); });
        Online::RegisterOnline(services);
    });
}

void StartOnline(TestPhone& phone) {
    phone.Get<Online::Service>().Initialize();
    phone.Get<Online::Module>().Initialize();
}

void GoOnline(TestPhone& phone, const QString& name, const QString& countryCode) {
    StartOnline(phone);
    if (!phone.All().Has<TestAccount>()) {
        phone.All().Add<TestAccount>();
    }
    auto& account = phone.Get<TestAccount>();
    if (auto& identity = phone.Get<Identity>(); !identity.CurrentUser()) {
        Await(identity.SignInAnonymouslyAsync());
        Await(phone.Get<Online::ApiClient>().CreateUserAsync(account.Fruid(), name, FirstAvatarId,
                                                             countryCode, {}));
    }
    account.Complete();
    if (!Await(phone.Get<Online::Service>().ConnectAsync())) {
        throw std::runtime_error("The phone could not connect");
    }
}

OnlinePhone& OnlineTest::AddPhone() {
    OnlinePhone& phone = _otherPhones.emplace_back(Server.Url());
    phone.Time.SetUtcNow(Time.UtcNow());
    return phone;
}

void OnlineTest::Pass(Duration duration) {
    Server.Advance(duration);
    Advance(duration);
    for (OnlinePhone& phone : _otherPhones) {
        phone.Advance(duration);
    }
}

bool OnlineTest::PassUntil(const std::function<bool()>& condition, Duration limit, Duration step) {
    for (Duration passed{}; !RunUntil(condition, MomentForSockets); passed += step) {
        if (passed >= limit) {
            return false;
        }
        Pass(step);
    }
    return true;
}

} // namespace Chess::Testing

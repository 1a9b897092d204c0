// The settings file ("settings" in the assets) as the game reads it: the save cipher's key text and the mediation
// platform's name, each read once per run from a fresh world.

#include "fuzz/FuzzSupport.h"

#include "engine/world/World.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/save_system/DESCrypto.h"
#include "services/AnalyticsClient.h"
#include "services/ImpressionData.h"
#include "services/ServiceClients.h"

#include <memory>

namespace
{
// Takes the events and drops them; the local stand-in's worker thread would only slow the run.
class RecordingAnalytics final : public services::AnalyticsClient
{
  public:
    services::Task<services::DependencyStatus> CheckAndFixDependenciesAsync() override
    {
        return services::CompletedTask<services::DependencyStatus>(services::DependencyStatus::Available);
    }
    services::AnalyticsApp DefaultApp() override { return {}; }
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, std::span<const services::AnalyticsParameter>) override {}
};

const fuzzing::ScratchDirectory& Assets()
{
    static const fuzzing::ScratchDirectory assets("settings");
    return assets;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::QuietLog();
    ::unsetenv(Velmora::Utility::DESCrypto::KeyEnvironmentVariable);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WriteFile(Assets().Path() / "settings.json", fuzzing::Text(data, size));
    engine::WorldSettings settings;
    settings.assetsRoot = Assets().Path();
    engine::World world(settings);

    const std::optional<std::string>& key = Velmora::Utility::DESCrypto::Key();
    fuzzing::Check(!key.has_value() || !key->empty(), "a key text, when there is one, is not empty");
    if (key)
    {
        const std::string stored = Velmora::Utility::DESCrypto::Encrypt("{}");
        bool failed = true;
        fuzzing::Check(Velmora::Utility::DESCrypto::Decrypt(stored, &failed) == "{}" && !failed,
                       "any key text enciphers and deciphers");
    }

    // The platform name goes out with an impression, through the analytics client.
    services::ServiceClients::SetAnalytics(std::make_unique<RecordingAnalytics>());
    services::ImpressionData impression;
    impression.revenue = 0.01;
    Velmora::AnalyticsEventSender::ImpressionSuccessEvent(&impression);
    return 0;
}

/*
 * Lets tests steer the analytics, remote config and social clients through public members and
 * completion sources. Asynchronous calls return the task of a source the test ends, or one that is
 * already complete, while social start-up parks a plain callback. The analytics and remote config
 * fakes can share one journal, which shows the order of calls across both. ServiceClients owns an
 * installed fake, and the returned pointer is only for steering it.
 */
#pragma once
// Scripted fakes of the outside services' clients: each records what it was asked, and the test decides when and
// how each asynchronous call ends. Install them into the current run with the Install* helpers.

#include "services/AnalyticsClient.h"
#include "services/RemoteConfigClient.h"
#include "services/ServiceClients.h"
#include "services/SocialClient.h"
#include "services/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support
{
// Calls of several fakes (and of test listeners) in the order they happened.
using CallJournal = std::vector<std::string>;

class FakeAnalyticsClient final : public services::AnalyticsClient
{
  public:
    struct LoggedEvent
    {
        std::string name;
        // False for the name-only form of LogEvent.
        bool withParameters = false;
        // Owned copies, because the views passed to LogEvent need not outlive the call.
        std::vector<services::AnalyticsParameter> parameters;
    };

    // The journal may be null; calls are then not journalled, while counters and events still
    // work.
    explicit FakeAnalyticsClient(std::shared_ptr<CallJournal> journal) : _journal(std::move(journal)) {}

    services::Task<services::DependencyStatus> CheckAndFixDependenciesAsync() override
    {
        Note("CheckAndFixDependencies");
        ++checkCount;
        // Each call returns a task of the same source, so ending it once ends them all. A source
        // ended beforehand yields a task that is already complete.
        return check.GetTask();
    }
    services::AnalyticsApp DefaultApp() override
    {
        Note("DefaultApp");
        return {"Fake"};
    }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override
    {
        Note(fatal ? "CrashReportsFatal(true)" : "CrashReportsFatal(false)");
        fatalCrashReports = fatal;
    }
    void LogEvent(std::string_view name) override
    {
        Note("LogEvent(" + std::string(name) + ")");
        events.push_back({std::string(name), false, {}});
    }
    void LogEvent(std::string_view name, std::span<const services::AnalyticsParameter> parameters) override
    {
        Note("LogEvent(" + std::string(name) + ")");
        // The flag keeps a call with an empty parameter list apart from the name-only form; the
        // journal text is the same for both.
        events.push_back({std::string(name), true, {parameters.begin(), parameters.end()}});
    }

    // The pending check; end it with TrySetResult / TrySetFaulted / TrySetCanceled.
    services::TaskCompletionSource<services::DependencyStatus> check;
    int checkCount = 0;
    bool fatalCrashReports = false;
    std::vector<LoggedEvent> events;

  private:
    void Note(std::string call)
    {
        if (_journal)
        {
            _journal->push_back(std::move(call));
        }
    }
    std::shared_ptr<CallJournal> _journal;
};

class FakeRemoteConfigClient final : public services::RemoteConfigClient
{
  public:
    explicit FakeRemoteConfigClient(std::shared_ptr<CallJournal> journal) : _journal(std::move(journal)) {}

    services::Task<void> SetDefaultsAsync(const services::ConfigDefaults& values) override
    {
        Note("SetDefaults");
        defaults = values;
        // Already complete, yet a main-thread continuation on it still waits for the next frame.
        return services::CompletedTask<void>();
    }
    services::Task<void> FetchAsync(std::chrono::seconds cacheExpiration) override
    {
        // Journalled in whole seconds: an expiration of one hour reads "Fetch(3600)".
        Note("Fetch(" + std::to_string(cacheExpiration.count()) + ")");
        ++fetchCount;
        return fetch.GetTask();
    }
    services::ConfigInfo Info() const override { return info; }
    services::Task<bool> ActivateAsync() override
    {
        Note("Activate");
        ++activateCount;
        // True only for the first activation, and only if remote values exist by then. Later calls
        // report false even when the test has added values since.
        const bool changed = !activated && !remoteValues.empty();
        activated = true;
        return services::CompletedTask<bool>(changed);
    }
    // Activated remote values first, then the defaults handed over, as the real client answers.
    services::RemoteConfigValue GetValue(std::string_view key) const override
    {
        if (activated)
        {
            // The key is copied into a string because this map's default ordering offers no lookup
            // by string_view.
            if (const auto remote = remoteValues.find(std::string(key)); remote != remoteValues.end())
            {
                return {remote->second, services::ConfigValueSource::Remote};
            }
        }
        if (const auto fallback = defaults.find(key); fallback != defaults.end())
        {
            return {services::ConfigDefaultText(fallback->second), services::ConfigValueSource::Default};
        }
        // A key found in neither place gives a default-constructed value, not an error.
        return {};
    }

    services::TaskCompletionSource<void> fetch;
    // Returned as the test left it. Ending the fetch does not update it, so a test whose code
    // reads Info after a fetch must set it too.
    services::ConfigInfo info;
    services::ConfigDefaults defaults;
    // May be filled in advance: GetValue ignores these until ActivateAsync has run or the test
    // sets activated.
    std::map<std::string, std::string> remoteValues;
    bool activated = false;
    int fetchCount = 0;
    int activateCount = 0;

  private:
    void Note(std::string call)
    {
        if (_journal)
        {
            _journal->push_back(std::move(call));
        }
    }
    std::shared_ptr<CallJournal> _journal;
};

class FakeSocialClient final : public services::SocialClient
{
  public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp,
              std::string authResponse) override
    {
        ++initCount;
        // Only the presence of the hide callback is kept; the callback itself is dropped and never
        // runs.
        lastInitHadHideCallback = static_cast<bool>(onHideApp);
        lastAuthResponse = std::move(authResponse);
        pendingInit = std::move(onInitComplete);
    }
    // Counts whether or not the client is initialised, so an activation sent too early shows up in
    // the count.
    void ActivateApp() override { ++activations; }

    // Ends the pending initialisation as the client would, on the main thread.
    void CompleteInit(bool succeeded = true)
    {
        // Set first because the callback takes no argument and runs on failure as well;
        // IsInitialized is how it learns the outcome.
        initialized = succeeded;
        // Emptied before the call, so a callback that calls Init again keeps its new pending one,
        // and a repeated completion does nothing.
        auto callback = std::exchange(pendingInit, nullptr);
        if (callback)
        {
            callback();
        }
    }

    bool initialized = false;
    int initCount = 0;
    int activations = 0;
    bool lastInitHadHideCallback = false;
    std::string lastAuthResponse;
    std::function<void()> pendingInit;
};

// Pass the same journal here and to InstallFakeRemoteConfig to compare the order of calls between
// the two; without one nothing is journalled.
inline FakeAnalyticsClient* InstallFakeAnalytics(std::shared_ptr<CallJournal> journal = {})
{
    auto fake = std::make_unique<FakeAnalyticsClient>(std::move(journal));
    FakeAnalyticsClient* installed = fake.get();
    services::ServiceClients::SetAnalytics(std::move(fake));
    return installed;
}

inline FakeRemoteConfigClient* InstallFakeRemoteConfig(std::shared_ptr<CallJournal> journal = {})
{
    auto fake = std::make_unique<FakeRemoteConfigClient>(std::move(journal));
    FakeRemoteConfigClient* installed = fake.get();
    services::ServiceClients::SetRemoteConfig(std::move(fake));
    return installed;
}

inline FakeSocialClient* InstallFakeSocial()
{
    auto fake = std::make_unique<FakeSocialClient>();
    FakeSocialClient* installed = fake.get();
    services::ServiceClients::SetSocial(std::move(fake));
    return installed;
}
} // namespace testing_support

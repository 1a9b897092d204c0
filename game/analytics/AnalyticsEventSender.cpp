/*
 * Sends analytics events to the analytics client, holding them in a queue until analytics is
 * initialized. The SendEvent overloads end in the shared-pointer one, which either sends at once
 * through SendEventInternal or queues; OnAnalyticsReady later drains the queue in the order of
 * arrival. The queue, the join to the ready notification and the cached platform name live
 * together in _state. Ad impressions take a separate path that goes straight to the client and
 * does not use the queue.
 */
#include "game/analytics/AnalyticsEventSender.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/TextResources.h"
#include "engine/world/World.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsInit.h"
#include "services/ImpressionData.h"
#include "services/ServiceClients.h"

#include <charconv>
#include <type_traits>
#include <vector>

namespace Velmora
{
namespace
{
std::string Tagged(std::string_view message)
{
    std::string line(AnalyticsEventSender::LogTag);
    line += ' ';
    line += message;
    return line;
}

// The value as the unsupported-type warning shows it.
std::string ValueText(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>)
            {
                return "null";
            }
            else if constexpr (std::is_same_v<Held, bool>)
            {
                return held ? "true" : "false";
            }
            else if constexpr (std::is_same_v<Held, std::string>)
            {
                return held;
            }
            else
            {
                // A double in its shortest form needs at most 24 characters, so 64 leave ample
                // room and the error code need not be checked. to_chars writes no terminator, so
                // the length comes from result.ptr.
                char digits[64];
                const auto result = std::to_chars(digits, digits + sizeof digits, held);
                return std::string(digits, result.ptr);
            }
        },
        value);
}

// The client's parameter for a value of a supported kind; none for any other kind.
std::optional<services::AnalyticsParameter> ToClientParameter(const std::string& key, const AnalyticsValue& value)
{
    // Integers are widened to 64 bits and floats to double, neither of which loses anything. Kinds
    // not tested here, such as bool and the empty value, reach the final nullopt.
    if (const auto* integer = std::get_if<std::int32_t>(&value))
    {
        return services::AnalyticsParameter{key, static_cast<std::int64_t>(*integer)};
    }
    if (const auto* single = std::get_if<float>(&value))
    {
        return services::AnalyticsParameter{key, static_cast<double>(*single)};
    }
    if (const auto* number = std::get_if<double>(&value))
    {
        return services::AnalyticsParameter{key, *number};
    }
    if (const auto* text = std::get_if<std::string>(&value))
    {
        return services::AnalyticsParameter{key, *text};
    }
    return std::nullopt;
}
} // namespace

void AnalyticsEventSender::SendEvent(std::string_view eventName)
{
    // The typed null pointer selects the shared-pointer overload and stands for an event without
    // parameters.
    SendEvent(eventName, std::shared_ptr<const AnalyticsParameterMap>());
}

void AnalyticsEventSender::SendEvent(std::string_view eventName, AnalyticsParameterMap parameters)
{
    SendEvent(eventName, std::make_shared<const AnalyticsParameterMap>(std::move(parameters)));
}

void AnalyticsEventSender::SendEvent(std::string_view eventName,
                                     std::shared_ptr<const AnalyticsParameterMap> parameters)
{
    // Joining comes before the check, so that an event queued below already has a listener that
    // will drain it.
    EnsureJoined();
    if (AnalyticsInit::IsInitialized())
    {
        SendEventInternal(std::string(eventName), parameters.get());
        return;
    }
    engine::Log::Warning(Tagged("Analytics is not initialized yet; queueing the event " + std::string(eventName)));
    // The name is copied because the caller's view may be gone by the time the queue is drained;
    // the shared pointer keeps the parameters alive for the same reason.
    _state->queue.push_back({std::string(eventName), std::move(parameters)});
}

void AnalyticsEventSender::ResetQueue()
{
    EnsureJoined();
    _state->queue.clear();
}

const std::deque<AnalyticsEventSender::QueuedEvent>& AnalyticsEventSender::EventQueue()
{
    return _state->queue;
}

void AnalyticsEventSender::EnsureJoined()
{
    State& state = *_state;
    if (state.joined)
    {
        return;
    }
    // The flag makes later calls return early; a second join would run the drain twice for one
    // notification.
    state.joined = true;
    state.readyJoin = AnalyticsInit::OnAnalyticsInitialized->Join([] { OnAnalyticsReady(); });
}

void AnalyticsEventSender::OnAnalyticsReady()
{
    engine::Log::Info(Tagged("Initialization complete; sending the queued events."));
    std::deque<QueuedEvent>& queue = _state->queue;
    while (!queue.empty())
    {
        // The event is moved out and removed before it is sent, so the loop holds no reference
        // into the deque while other code runs. Testing for emptiness on each pass also picks up
        // anything added meanwhile.
        QueuedEvent event = std::move(queue.front());
        queue.pop_front();
        SendEventInternal(event.eventName, event.parameters.get());
    }
}

void AnalyticsEventSender::SendEventInternal(const std::string& eventName, const AnalyticsParameterMap* parameters)
{
    services::AnalyticsClient* client = services::ServiceClients::Analytics();
    // A null map and an empty one are treated alike and use the client's overload without a
    // parameter list.
    if (parameters == nullptr || parameters->Empty())
    {
        if (client != nullptr)
        {
            client->LogEvent(eventName);
        }
        engine::Log::Info(Tagged("Event sent: " + eventName));
        return;
    }

    std::vector<services::AnalyticsParameter> list;
    list.reserve(parameters->Size());
    for (const auto& [key, value] : *parameters)
    {
        // An unsupported value costs the event only that parameter; the others are still sent.
        if (std::optional<services::AnalyticsParameter> parameter = ToClientParameter(key, value))
        {
            list.push_back(std::move(*parameter));
        }
        else
        {
            engine::Log::Warning(Tagged("Unsupported parameter type for key '" + key + "' with value '" +
                                        ValueText(value) + "'; the parameter is skipped."));
        }
    }
    if (client != nullptr)
    {
        client->LogEvent(eventName, list);
    }
    // This counts the entries of the map, not of the list: with three entries of which one was
    // skipped, the log says 3.
    const std::size_t count = parameters->Size();
    engine::Log::Info(Tagged("Event sent: " + eventName + " with " + std::to_string(count) +
                             (count == 1 ? " parameter" : " parameters")));
}

void AnalyticsEventSender::ImpressionSuccessEvent(const services::ImpressionData* impressionData)
{
    EnsureJoined();
    // Revenue is optional and is dereferenced below, so an impression without it ends here and
    // sends nothing.
    if (impressionData == nullptr || !impressionData->revenue)
    {
        return;
    }
    services::AnalyticsClient* client = services::ServiceClients::Analytics();
    if (client == nullptr)
    {
        return;
    }
    // The platform name is fetched only once a client is known to exist, so without one the
    // settings are not read.
    const services::AnalyticsParameter parameters[] = {
        {"ad_platform", MediationPlatformName()}, {"ad_source", impressionData->adNetwork},
        {"ad_unit_name", impressionData->adUnit}, {"ad_format", impressionData->instanceName},
        {"currency", std::string("USD")},         {"value", *impressionData->revenue},
    };
    client->LogEvent(AnalyticsEventNames::AdImpression, parameters);
}

const std::string& AnalyticsEventSender::MediationPlatformName()
{
    State& state = *_state;
    if (state.platformName)
    {
        return *state.platformName;
    }
    std::optional<std::string> name;
    if (engine::World* world = engine::World::Current())
    {
        if (const std::optional<std::string> text = world->Resources().Load(SettingsResource))
        {
            const std::optional<engine::Json> settings = engine::ParseJson(*text);
            // A text that does not parse, a root that is not an object, a missing key, a
            // non-string value and an empty string all leave the name unset and lead to the one
            // error below.
            const engine::Json* value =
                settings && settings->is_object() ? engine::FindJsonKey(*settings, MediationPlatformSetting) : nullptr;
            if (value != nullptr && value->is_string() && !value->get_ref<const std::string&>().empty())
            {
                name = value->get<std::string>();
            }
        }
    }
    if (!name)
    {
        engine::Log::Error(Tagged("The setting '" + std::string(MediationPlatformSetting) +
                                  "' is missing or empty; impressions are sent with an empty \"ad_platform\"."));
        name.emplace();
    }
    // An empty result is cached too, so the error is logged once and not for every impression. The
    // returned reference points into _state, which is why the name is stored before returning.
    state.platformName = std::move(name);
    return *state.platformName;
}
} // namespace Velmora

#pragma once
// The engine's own usage-analytics switches for the run: whether usage analytics is on, whether device
// statistics are collected, and whether user tracking is limited. Plain state; nothing is sent from here.

#include "engine/core/RunLocal.h"

namespace engine
{
class UsageAnalytics
{
  public:
    UsageAnalytics() = delete;

    [[nodiscard]] static bool Enabled() { return _state->enabled; }
    static void SetEnabled(bool enabled) { _state->enabled = enabled; }
    [[nodiscard]] static bool DeviceStatsEnabled() { return _state->deviceStats; }
    static void SetDeviceStatsEnabled(bool enabled) { _state->deviceStats = enabled; }
    [[nodiscard]] static bool LimitUserTracking() { return _state->limitUserTracking; }
    static void SetLimitUserTracking(bool limit) { _state->limitUserTracking = limit; }

  private:
    struct State
    {
        bool enabled = false;
        bool deviceStats = false;
        bool limitUserTracking = true;
    };
    static inline RunLocal<State> _state;
};
} // namespace engine

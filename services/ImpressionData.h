#pragma once
// One impression record of the ad-mediation client: which network and ad unit showed an advert, and what it
// earned when the network reports revenue.

#include <optional>
#include <string>

namespace services
{
struct ImpressionData
{
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::string adFormat;
    std::optional<double> revenue;
};
} // namespace services

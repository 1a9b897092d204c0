#pragma once
// The analytics client's answer to its dependency check: 0 means that everything it needs is available.

#include <string>

namespace services
{
enum class DependencyStatus : int
{
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdating = 5,
    UnavailableUpdateRequired = 6,
    UnavailableOther = 7,
};

// The enumerator's name ("UnavailableOther"); the number for a value outside the list.
[[nodiscard]] std::string DependencyStatusName(DependencyStatus status);
} // namespace services

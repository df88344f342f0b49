// Helpers of the tests over the phone-link stand-in.
#pragma once

#include <string>
#include <vector>

#include "NifSim.h"

namespace tavreltest {

// Names of the notification registrations the phone-link stand-in saw, in order.
inline std::vector<std::string> registrationNames()
{
    std::vector<std::string> names;
    for (const nifsim::Registration &r : nifsim::registrations())
        names.push_back(r.name);
    return names;
}

} // namespace tavreltest

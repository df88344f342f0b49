// Marks the few symbols the shared library exports (entry points, file helpers, data tables);
// everything else stays hidden.
#pragma once

#define TAVREL_EXPORT extern "C" __attribute__((visibility("default")))

// Test controls of the HMI framework stand-in. Only tests and the simulated head unit include
// this header.
#pragma once

#include <string>
#include <vector>

class CSystemCtrl;

namespace hmisim {

// ---- process manager ----
// Every zel_cas_ call as one line, e.g. zel_cas_start_proc_sync("app-Kesto-Link").
std::vector<std::string> processLog();
// Marks a process as running (or not); started processes run from then on.
void setProcessRunning(const std::string &name, bool running);
bool processRunning(const std::string &name);

// ---- screen manager ----
void setCurrentFormId(int formId);

// ---- system control ----
// Every background type the control library asked for, in order.
std::vector<int> backgroundTypes();
// The system control object each of those calls was made on, in the same order.
std::vector<const CSystemCtrl *> backgroundTargets();

void reset();

} // namespace hmisim

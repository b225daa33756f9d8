// Makes a crash say where it happened.
#pragma once

namespace drive {

/// From now on a fatal signal prints the stack with files and lines. A sanitizer build keeps its own, better report.
void reportCrashes();

}  // namespace drive

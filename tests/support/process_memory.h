#pragma once
// The resident memory of a process, as the system tells it
// (/proc/<pid>/status, VmRSS), for the tests and benchmarks that hold a
// process's memory to a bound.
#include <cstdint>
#include <sys/types.h>

// In bytes; 0 when the process is gone or the line cannot be read.
uint64_t ResidentBytes(pid_t pid);

/*
 * Finds a process's resident memory in the VmRSS line of its /proc status file and turns kB into
 * bytes, so 2 kB gives 2048.
 */
#include "support/process_memory.h"

#include <fstream>
#include <sstream>
#include <string>

uint64_t ResidentBytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        uint64_t kib = 0;
        fields >> kib;  // "VmRSS:   123456 kB"
        return kib * 1024;
    }
    // Reached when the process is gone or its status has no such line.
    return 0;
}

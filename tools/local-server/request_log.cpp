#include "request_log.h"

#include <cstdio>
#include <iostream>
#include <mutex>

namespace {
std::FILE* g_log = nullptr;
std::mutex g_logMutex;
}  // namespace

bool OpenRequestLog(const std::string& path) {
    g_log = std::fopen(path.c_str(), "a");
    if (g_log == nullptr) std::cerr << "drevin-local-server: cannot open the request log " << path << std::endl;
    return g_log != nullptr;
}

void LogRequest(int connection, const NetworkMessage& request, WorldCell playerAt) {
    if (g_log == nullptr) return;
    std::lock_guard<std::mutex> lock(g_logMutex);
    std::fprintf(g_log, "%d %u ", connection, unsigned(request.type));
    for (uint8_t byte : request.body) std::fprintf(g_log, "%02x", byte);
    if (request.body.empty()) std::fputc('-', g_log);
    std::fprintf(g_log, " %d %d\n", playerAt.row, playerAt.col);
    std::fflush(g_log);
}

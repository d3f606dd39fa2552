/*
 * Assembles the server's address from the environment, falling back on values fixed at build time;
 * a define given to the compiler replaces the one written here. Nothing is cached, so a later call
 * sees a changed variable.
 */
#include "net/server_endpoint.h"

#include <cstdlib>
#include <string_view>

#ifndef DREVIN_DEFAULT_SERVER_HOST
#define DREVIN_DEFAULT_SERVER_HOST "localhost"
#endif
#ifndef DREVIN_DEFAULT_SERVER_PORT
#define DREVIN_DEFAULT_SERVER_PORT 48181
#endif
#ifndef DREVIN_DEFAULT_SERVER_PIN
#define DREVIN_DEFAULT_SERVER_PIN ""
#endif

// Two steps are needed because # does not expand its argument: the outer macro first turns the
// port's name into 48181, and the inner one then makes "48181" of it.
#define DREVIN_STRINGIFY_VALUE(x) #x
#define DREVIN_STRINGIFY(x) DREVIN_STRINGIFY_VALUE(x)

namespace {
std::string FromEnvironment(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    if (value != nullptr && value[0] != '\0') return value;
    return std::string(fallback);
}
}  // namespace

ServerEndpoint nw_GetServerEndpoint() {
    ServerEndpoint endpoint;
    endpoint.host = FromEnvironment("DREVIN_SERVER_HOST", DREVIN_DEFAULT_SERVER_HOST);
    endpoint.port = FromEnvironment("DREVIN_SERVER_PORT", DREVIN_STRINGIFY(DREVIN_DEFAULT_SERVER_PORT));
    endpoint.pin = FromEnvironment("DREVIN_SERVER_PIN", DREVIN_DEFAULT_SERVER_PIN);
    return endpoint;
}

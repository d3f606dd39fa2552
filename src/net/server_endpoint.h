// Where the game server is: host name, port and the pin of its public key.
// Built-in defaults come from the build; the environment variables
// DREVIN_SERVER_HOST, DREVIN_SERVER_PORT and DREVIN_SERVER_PIN override them.
#pragma once

#include <string>

struct ServerEndpoint {
    std::string host;
    std::string port;  // the service, as text
    std::string pin;   // Base64 of the SHA-256 of the key's DER form; empty fails
};

// Read anew at every connection attempt.
ServerEndpoint nw_GetServerEndpoint();

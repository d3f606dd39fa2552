#pragma once
// The success and failure texts of the craft request last sent, kept until
// the server's craft result (game messages 44 and 43) shows one of them.
// Main thread only.
#include <string>

// The texts of the craft request last sent; empty at start and after the
// session reset (the result messages then show their own texts).
struct PendingCraftMessages {
    std::string successText;
    std::string failureText;
};
PendingCraftMessages& GetPendingCraftMessages();

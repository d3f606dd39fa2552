#pragma once
// Records the requests the client hands to the network while the recorder
// lives: the request seams point at it (put back through SeamGuard when it
// ends), and each frame is kept whole and also read back into a call text
// such as "action(48)", "gm(0,5,1)" or "guild(Hello)" (the list checksums
// that some requests carry are left out of the text). One recorder at a
// time; use it as a fixture member. It also holds the clock of the request
// gates still, at a time well past their start, until a test moves it.
#include <string>
#include <vector>

#include "net/connection_state.h"
#include "net/network_message.h"
#include "net/requests.h"
#include "support/seam_guard.h"

class RequestRecorder {
public:
    // Empties the records, points the seams at them and clears the request
    // deadlines, so that no cooldown left by an earlier test refuses.
    RequestRecorder();
    ~RequestRecorder();
    RequestRecorder(const RequestRecorder&) = delete;
    RequestRecorder& operator=(const RequestRecorder&) = delete;

    const std::vector<NetworkMessage>& Messages() const;
    // The requests as call texts, in order.
    std::vector<std::string> Calls() const;
    void Clear() const;
    // While false, every request is refused as if no session were up.
    void SetSessionUp(bool up) const;
    // Moves the gates' clock on.
    void AdvanceClock(uint64_t ms) const;
    uint64_t Now() const;

private:
    SeamGuard<RequestSeams> guard_;
    SeamGuard<ConnectionSeams> clockGuard_;
};

// The call text of one request.
std::string DescribeRequest(NetworkMessage message);

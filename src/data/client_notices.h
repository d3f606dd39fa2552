#pragma once
// The client's own numbered notices: ids 1 to 16, 18 to 57, 132, 133 and 147.
#include <cstdint>

struct ClientNotice {
    int32_t id;
    const char* text;
    bool important;
    bool toChat;
};
// The notice of an id, or nullptr for an id without one.
const ClientNotice* FindClientNotice(int32_t id);

// ShowClientNotice (shell/base/feedback.h): the notice through ShowFeedback
// with its own flags; an id without a notice shows nothing.
void DeliverClientNotice(int32_t id);

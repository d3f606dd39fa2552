#include "data/client_notices.h"

namespace {
// Notice 18 sends the player to the game's bug-report page.
constexpr const char* kBugReportNotice = "Please post bugs at:  https://www.example.com/bugs";

constexpr ClientNotice kNotices[] = {
#include "data/client_notices_content.inc"
};
}  // namespace

const ClientNotice* FindClientNotice(int32_t id) {
    for (const ClientNotice& notice : kNotices) {
        if (notice.id == id) return &notice;
    }
    return nullptr;
}

/*
 * Finds a numbered notice in a constant table and hands its text and two flags to ShowFeedback.
 * The ids have gaps, so rows are matched by their id field and not by position.
 */
#include "data/client_notices.h"

#include "shell/base/feedback.h"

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

void DeliverClientNotice(int32_t id) {
    const ClientNotice* notice = FindClientNotice(id);
    if (notice == nullptr) return;
    ShowFeedback(notice->text, notice->important, notice->toChat);
}

/*
 * Both functions end in one ShowFeedback call; RefuseWith adds the false that a check can return.
 */
#include "actions/action_feedback.h"

#include "shell/base/feedback.h"

void SayToPlayer(const std::string& text) { ShowFeedback(text, false, true); }

bool RefuseWith(const std::string& text) {
    SayToPlayer(text);
    return false;
}

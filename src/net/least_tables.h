// Least form of the action cooldown, until the request throttles exist.
#pragma once

// True when an action may be taken now (250 ms action cooldown); a refusal says
// "You must wait to perform another action." on screen.
bool nw_ThrottleAction();

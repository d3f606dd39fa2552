#pragma once
// The one way tests wait: on a condition, for a bounded time.
#include <functional>

// Polls the condition every 2 ms until it holds or the time is up; false when
// the time ran out.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

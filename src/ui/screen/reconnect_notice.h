#pragma once
// The notice the game screen shows over everything while the connection is
// being re-established. Main thread only.
#include <string>

namespace sf {
class RenderTarget;
}

// "Connection lost. Reconnecting (3/10)" for the third of ten attempts.
std::string ReconnectNoticeText(int attempts, int maxAttempts);
// Draws the notice, centred in the current view, only while reconnecting.
void DrawReconnectOverlay(sf::RenderTarget& target);

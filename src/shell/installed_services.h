#pragma once
// Start-up's first act: the services that lower parts of the client call but
// that live above them go into the tables those parts call through (the
// feedback output, the window families, the game screen's logout, save and
// data folder, the hotkey report, the session reset's sounds and chat-log
// queue). Also run
// by the tests that drive the whole client in one process.
void InstallClientServices();

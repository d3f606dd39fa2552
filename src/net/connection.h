#pragma once
// Starts a connection to the game server when none is running.
void nw_ConnectToServer();
// Closes the session, stops the I/O context and joins the network thread.
void nw_Disconnect();

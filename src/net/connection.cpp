#include "net/connection.h"
void nw_ConnectToServer() {}
void nw_Disconnect() {}

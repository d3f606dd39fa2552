#include "shell/client_main.h"

// The command line is ignored.
int main() { QuickExit(RunClient()); }

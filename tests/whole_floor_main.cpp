// The entry point of the programs that link one floor's library whole with
// only the floors below it: they are built and never run, since what they
// check is that the link finds every function each object calls.
int main() { return 0; }

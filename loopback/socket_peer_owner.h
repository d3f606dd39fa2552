// Which local user owns the other end of an accepted TCP connection, as the
// kernel tells it: the peer's socket is the one whose local address is our
// peer's and whose remote address is ours, and /proc/net/tcp (or tcp6, for
// a peer on an IPv6 or v4-mapped address) lists it with its owner's uid.
// Only a peer on this machine is found this way.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// The uid owning the socket at the far end of the connected socket fd; none
// when the kernel lists no such socket (a peer on another machine, or one
// already gone).
std::optional<uid_t> SocketPeerOwner(int socketFd);

// The same, looked up in the text of a /proc/net/tcp or tcp6 table for the
// peer socket whose local and remote addresses are given in that table's
// form (hex address, colon, hex port, e.g. "0100007F:1F90").
std::optional<uid_t> PeerOwnerInTable(const std::string& table, const std::string& peerLocal,
                                      const std::string& peerRemote);

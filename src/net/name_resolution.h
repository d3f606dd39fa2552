// The server's name resolved away from the frame loop: a lookup can take
// seconds (a slow or unreachable name server), so it runs on a lookup thread
// of its own, one lookup after the other, and its result is handed to the
// I/O context, where the connect goes on.
// Includes Asio; only the connection's own .cpp files include this header.
#pragma once

#include <functional>
#include <string>

#include "net/asio.h"

using ResolvedAddresses = boost::asio::ip::tcp::resolver::results_type;

// The blocking lookup itself; tests put a lookup of their own in its place.
struct NameResolutionSeams {
    ResolvedAddresses (*resolve)(const std::string& host, const std::string& service,
                                 boost::system::error_code& error);
};
NameResolutionSeams& GetNameResolutionSeams();

using ResolveDone = std::function<void(const boost::system::error_code& error, const ResolvedAddresses& addresses)>;

// Returns at once; done runs later on the context's thread. A teardown does
// not wait for a lookup in progress: its result arrives for a connection
// attempt that is no longer current, and done drops it.
void nw_ResolveInBackground(boost::asio::io_context& context, const std::string& host, const std::string& service,
                            ResolveDone done);

#include "net/name_resolution.h"

#include <thread>

namespace asio = boost::asio;

namespace {
ResolvedAddresses ResolveNow(const std::string& host, const std::string& service,
                             boost::system::error_code& error) {
    // A context of the lookup's own: the resolver needs one, and the shared
    // one may be stopped by a teardown while the lookup runs.
    asio::io_context lookupContext;
    asio::ip::tcp::resolver resolver(lookupContext);
    // Any address family, no flags: also a host with only loopback resolves.
    return resolver.resolve(host, service, asio::ip::resolver_base::flags(), error);
}

NameResolutionSeams g_seams = {ResolveNow};
}  // namespace

NameResolutionSeams& GetNameResolutionSeams() { return g_seams; }

void nw_ResolveInBackground(asio::io_context& context, const std::string& host, const std::string& service,
                            ResolveDone done) {
    const auto resolve = g_seams.resolve;
    // Detached: the lookup ends by itself, and the process may end before it
    // without harm, since the context it posts to is never destroyed.
    std::thread([&context, host, service, resolve, done = std::move(done)]() mutable {
        boost::system::error_code error;
        ResolvedAddresses addresses = resolve(host, service, error);
        asio::post(context, [done = std::move(done), error, addresses = std::move(addresses)]() {
            done(error, addresses);
        });
    }).detach();
}

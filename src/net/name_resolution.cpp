#include "net/name_resolution.h"

#include "net/connection_state.h"

#include <optional>
#include <thread>

namespace asio = boost::asio;

namespace {
// One thread for every lookup of the process, started with the first one.
// It waits for work between lookups and is never stopped or destroyed, like
// the rest of the program's global objects.
struct LookupThread {
    asio::io_context context;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    std::thread thread;
};

LookupThread& Lookups() {
    static LookupThread* lookups = [] {
        auto* made = new LookupThread();
        made->keepRunning.emplace(asio::make_work_guard(made->context));
        made->thread = std::thread([made] { made->context.run(); });
        return made;
    }();
    return *lookups;
}

ResolvedAddresses ResolveNow(const std::string& host, const std::string& service,
                             boost::system::error_code& error) {
    asio::ip::tcp::resolver resolver(Lookups().context);
    // Any address family, no flags: also a host with only loopback resolves.
    return resolver.resolve(host, service, asio::ip::resolver_base::flags(), error);
}

NameResolutionSeams g_seams = {ResolveNow};
}  // namespace

NameResolutionSeams& GetNameResolutionSeams() { return g_seams; }

void nw_ResolveInBackground(asio::io_context& context, const std::string& host, const std::string& service,
                            ResolveDone done) {
    const auto resolve = g_seams.resolve;
    auto lookup = [&context, host, service, resolve, done = std::move(done)]() mutable {
        boost::system::error_code error;
        ResolvedAddresses addresses = resolve(host, service, error);
        asio::post(context, [done = std::move(done), error, addresses = std::move(addresses)]() {
            done(error, addresses);
        });
    };
    // Without threads of its own the connection looks the name up at once;
    // the result still reaches done through the context.
    if (nw_GetConnectionSeams().ownThreads()) {
        asio::post(Lookups().context, std::move(lookup));
    } else {
        lookup();
    }
}

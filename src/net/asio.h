// The one way into Boost.Asio and its TLS layer. Boost 1.74 uses std::exchange
// and friends without including <utility> itself, which C++20 library headers
// no longer pull in for it. Include this only from the few .cpp files that do
// socket work, never from a widely included header.
#pragma once

#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include "platform/image_decoding.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <numeric>
#include <system_error>
#include <thread>


namespace {
constexpr unsigned kMostThreads = 16;

// Biggest files first, so that the longest decodes do not start last.
std::vector<size_t> LargestFirst(const std::vector<std::string>& paths) {
    std::vector<std::uintmax_t> sizes(paths.size(), 0);
    for (size_t i = 0; i < paths.size(); ++i) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(paths[i]), error);
        if (!error) sizes[i] = size;
    }
    std::vector<size_t> order(paths.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
    return order;
}
}  // namespace

std::vector<DecodedPixels> DecodeImagesAtOnce(const std::vector<std::string>& paths, void (*meanwhile)()) {
    const std::vector<size_t> order = LargestFirst(paths);
    std::vector<DecodedPixels> decoded(paths.size());
    std::atomic<size_t> next{0};
    auto decodeSome = [&] {
        for (size_t k = next++; k < order.size(); k = next++) DecodePngFile(paths[order[k]], decoded[order[k]]);
    };
    const unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), kMostThreads));
    // The calling thread joins in once its own work is done.
    const size_t helpers = std::min<size_t>(cores - 1, paths.size());
    {
        std::vector<std::jthread> threads;
        threads.reserve(helpers);
        try {
            for (size_t t = 0; t < helpers; ++t) threads.emplace_back(decodeSome);
        } catch (const std::system_error&) {
            // No more threads to be had: the ones there are do the work.
        }
        meanwhile();
        decodeSome();
    }  // every helper has ended here
    return decoded;
}

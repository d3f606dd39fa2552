#include "platform/image_decoding.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <numeric>
#include <thread>

#include "platform/memory_return.h"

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

std::vector<bool> DecodeImagesAtOnce(const std::vector<std::string>& paths,
                                     const std::vector<std::unique_ptr<sf::Image>>& images) {
    // The decoded pixels are freed on another thread once they are textures.
    ReturnLargeBlocksWhenFreed();
    const std::vector<size_t> order = LargestFirst(paths);
    // Written by one thread each; std::vector<bool> packs its flags, so the
    // results are bytes until every thread is done.
    std::vector<char> decoded(paths.size(), 0);
    std::atomic<size_t> next{0};
    auto decodeSome = [&] {
        for (size_t k = next++; k < order.size(); k = next++) {
            const size_t i = order[k];
            // The narrow path goes through the file-system path type, as a
            // texture load of the same file would.
            decoded[i] = images[i]->loadFromFile(std::filesystem::path(paths[i]).string()) ? 1 : 0;
        }
    };
    const unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), kMostThreads));
    const size_t helpers = std::min<size_t>(cores - 1, paths.size());

    // The library's error stream writes nowhere while the threads decode: its
    // lines would come out of order and from several threads at once.
    std::streambuf* const errors = sf::err().rdbuf(nullptr);
    {
        std::vector<std::jthread> threads;
        threads.reserve(helpers);
        for (size_t t = 0; t < helpers; ++t) threads.emplace_back(decodeSome);
        decodeSome();
    }  // every helper has ended here
    sf::err().rdbuf(errors);
    return std::vector<bool>(decoded.begin(), decoded.end());
}

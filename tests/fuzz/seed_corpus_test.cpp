// The fuzz target's seed corpus, each seed run through the target as
// libFuzzer runs an input, as far as the screen. Built with the plain
// compiler (and again under the sanitizers of the sanitizer build), so the
// target keeps compiling although only its own build folder fuzzes, and the
// seeds and the typed message builders stay in step with the handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz/client/fuzz_client.h"
#include "fuzz/sequence/input_fields.h"
#include "fuzz/sequence/operations.h"
#include "fuzz/sequence/typed_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {
std::vector<std::filesystem::path> Seeds() {
    const std::filesystem::path folder = std::filesystem::path(std::getenv("DREVIN_SOURCE_DIR")) / "fuzz/corpus/net_frames";
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The operation codes of an input, read as the target reads them.
class WatchedFields : public InputFields {
public:
    using InputFields::InputFields;
    uint8_t Operation() override {
        const uint8_t code = InputFields::Operation() % kOperationCount;
        codes.push_back(code);
        return code;
    }
    std::vector<uint8_t> codes;
};

std::vector<uint8_t> OperationCodes(const std::vector<uint8_t>& input) {
    WatchedFields fields(input.data(), input.size());
    DiscardedOperations sink;
    while (!fields.Done()) ReadOperation(fields, sink);
    return fields.codes;
}

int CountOf(const std::string& log, const std::string& words) {
    int count = 0;
    for (std::size_t at = log.find(words); at != std::string::npos; at = log.find(words, at + 1)) ++count;
    return count;
}
}  // namespace

TEST(FuzzSeedCorpus, EverySeedRunsToTheScreenAndItsTypedMessagesAreTakenWhole) {
    ASSERT_TRUE(PrepareFuzzClient());
    const std::vector<std::filesystem::path> seeds = Seeds();
    ASSERT_GE(seeds.size(), 43u);
    std::set<uint16_t> typedMessages;
    for (const std::filesystem::path& seed : seeds) {
        const std::vector<uint8_t> input = Bytes(seed);
        const std::vector<uint8_t> codes = OperationCodes(input);
        const bool plainBytes = std::any_of(codes.begin(), codes.end(),
                                            [](uint8_t code) { return code == kOpRawBody || code == kOpStreamBytes; });
        for (uint8_t code : codes)
            if (code < TypedMessageCount()) typedMessages.insert(TypedMessageType(code));
        testing::internal::CaptureStderr();
        LLVMFuzzerTestOneInput(input.data(), input.size());
        const std::string log = testing::internal::GetCapturedStderr();
        // Every handler names itself in the line of a message it drops.
        if (!plainBytes) {
            EXPECT_EQ(CountOf(log, "] Exception: "), 0) << seed.filename() << ":\n" << log;
        }
    }
    EXPECT_EQ(typedMessages.size(), static_cast<std::size_t>(TypedMessageCount()));
}

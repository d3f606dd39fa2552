// fuzz_write_corpus DIR: writes the seed corpus of fuzz_net_frames into DIR,
// one small file per seed, the same files every run. Each seed is a short
// session as a server plays it: the login's answers, a world update, the
// pack and the skills, then one message type at a time among others and
// frames, and in some seeds a log-off with a second login, a session reset,
// long texts, a list as long as a frame holds or plain bytes.
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/corpus_writer/recorded_fields.h"
#include "fuzz/sequence/operations.h"
#include "fuzz/sequence/typed_messages.h"
#include "net/message_type.h"

namespace {
uint8_t CodeOf(uint16_t type) {
    for (int index = 0; index < TypedMessageCount(); ++index)
        if (TypedMessageType(index) == type) return static_cast<uint8_t>(index);
    return kOpFrame;
}

// The answers to a login and what the server sends first in the game.
void AddLogin(std::deque<uint8_t>& ops) {
    for (uint16_t type : {MsgVersionCheckResult, MsgLoginResult}) ops.push_back(CodeOf(type));
    ops.push_back(kOpFrame);
    for (uint16_t type : {MsgWorldUpdate, MsgInventoryRefresh, MsgSkillLevels, MsgEquipmentSlots, MsgServerTime})
        ops.push_back(CodeOf(type));
    ops.push_back(kOpFrame);
}

// Three rounds of the message among others, each with a world update and
// a frame.
std::deque<uint8_t> AroundMessage(uint8_t code, uint8_t other) {
    std::deque<uint8_t> ops;
    AddLogin(ops);
    for (int round = 0; round < 3; ++round) {
        ops.push_back(code);
        ops.push_back(static_cast<uint8_t>((other + round * 7) % TypedMessageCount()));
        ops.push_back(CodeOf(MsgWorldUpdate));
        ops.push_back(kOpFrame);
    }
    return ops;
}

// longListOperation: the operation whose lists are long, if any.
bool Write(const std::filesystem::path& folder, const std::string& name, std::deque<uint8_t> ops, uint32_t seed,
           bool longTexts = false, std::optional<uint8_t> longListOperation = std::nullopt) {
    RecordedFields fields(std::move(ops), seed);
    fields.SetLongTexts(longTexts);
    fields.SetLongLists(longListOperation);
    DiscardedOperations sink;
    while (!fields.Done()) ReadOperation(fields, sink);
    std::ofstream out(folder / name, std::ios::binary);
    const std::vector<uint8_t>& bytes = fields.Written();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_write_corpus DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    bool ok = true;
    for (int index = 0; index < TypedMessageCount(); ++index) {
        const std::string name = "message-" + std::to_string(TypedMessageType(index));
        ok = Write(folder, name, AroundMessage(static_cast<uint8_t>(index), static_cast<uint8_t>(index + 5)),
                   static_cast<uint32_t>(index + 1)) && ok;
    }

    std::deque<uint8_t> logOff;
    AddLogin(logOff);
    for (uint16_t type : {MsgSpeech, MsgPartyMember, MsgShopBuyList}) logOff.push_back(CodeOf(type));
    logOff.push_back(kOpLogOff);
    AddLogin(logOff);
    ok = Write(folder, "log-off-and-login-again", logOff, 101) && ok;

    std::deque<uint8_t> reset;
    AddLogin(reset);
    for (uint16_t type : {MsgBankContents, MsgPetNames, MsgHotkeyBinding, MsgTrackingMarks}) reset.push_back(CodeOf(type));
    reset.push_back(kOpFrame);
    reset.push_back(kOpSessionReset);
    for (uint16_t type : {MsgWorldUpdate, MsgSpeech}) reset.push_back(CodeOf(type));
    reset.push_back(kOpFrame);
    ok = Write(folder, "session-reset", reset, 102) && ok;

    std::deque<uint8_t> longTexts;
    AddLogin(longTexts);
    for (uint16_t type : {MsgSystemMessage, MsgSpeech, MsgPetNames, MsgObjectName, MsgIdentificationResult,
                          MsgPartyMember, MsgPickupContents, MsgSpeech})
        longTexts.push_back(CodeOf(type));
    longTexts.push_back(CodeOf(MsgWorldUpdate));
    longTexts.push_back(kOpFrame);
    ok = Write(folder, "long-texts", longTexts, 103, true) && ok;

    // The first list of these messages that may be long is as long as a
    // frame holds: the world update's cell effects, the tracking marks.
    for (const auto& [name, type] : {std::pair{"long-lists-world-update", MsgWorldUpdate},
                                     std::pair{"long-lists-tracking", MsgTrackingMarks}}) {
        std::deque<uint8_t> longLists;
        AddLogin(longLists);
        longLists.push_back(CodeOf(type));
        longLists.push_back(kOpFrame);
        ok = Write(folder, name, longLists, 106, false, CodeOf(type)) && ok;
    }

    std::deque<uint8_t> plain;
    AddLogin(plain);
    for (int round = 0; round < 4; ++round) {
        plain.push_back(kOpRawBody);
        plain.push_back(kOpStreamBytes);
    }
    plain.push_back(kOpFrame);
    ok = Write(folder, "plain-bytes", plain, 104) && ok;

    std::deque<uint8_t> longWait;
    AddLogin(longWait);
    for (uint16_t type : {MsgSpeech, MsgSystemMessage, MsgTrackingMarks}) longWait.push_back(CodeOf(type));
    for (int frame = 0; frame < 6; ++frame) longWait.push_back(kOpFrame);
    ok = Write(folder, "frames-going-by", longWait, 105) && ok;

    if (!ok) std::fprintf(stderr, "fuzz_write_corpus: cannot write into %s\n", folder.string().c_str());
    return ok ? 0 : 1;
}

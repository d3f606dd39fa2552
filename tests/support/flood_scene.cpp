/*
 * Plays a flood of speech from the test server and measures the receiving process while it runs.
 * AnswerFloodSceneLogin puts the speaker on the screen, FloodLine makes each line on demand, and
 * FloodAndWatchMemory runs the flood and samples memory until it ends.
 */
#include "support/flood_scene.h"

#include <algorithm>
#include <string>

#include "data/screen_geometry.h"
#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "loopback/tls_test_server.h"
#include "loopback/world_update_writer.h"
#include "net/message_type.h"
#include "support/game_scene.h"
#include "support/process_memory.h"
#include "support/wait_until.h"

NetworkMessage FloodLine(uint64_t n) {
    std::string text = "line " + std::to_string(n) + " ";
    text.resize(kFloodLineBytes, 'f');
    return SampleSpeech(kFloodSpeaker, kGaperKind, text);
}

std::vector<NetworkMessage> AnswerFloodSceneLogin(const NetworkMessage& request) {
    if (request.type != LoginRequest) return {};
    InitScreenCellGeometry();
    WorldUpdateRecord update = SampleWorldRecord(1200, 1500);
    // The sample record's own creatures and effects go, leaving the speaker as the only creature.
    update.creatures.clear();
    update.cellEffects.clear();
    update.directedEffects.clear();
    update.creatures.push_back(StandingGaper(uint16_t(FindScreenCell(14, 13)), kFloodSpeaker));
    std::vector<NetworkMessage> answers = SampleLoginAccepted();
    answers.push_back(WriteWorldUpdate(update));
    return answers;
}

FloodMemory FloodAndWatchMemory(pid_t pid, std::chrono::milliseconds time, int laterMs) {
    FloodMemory memory;
    memory.before = ResidentBytes(pid);
    memory.peak = memory.before;
    TestServerFlood(FloodLine, UINT64_MAX, time);
    memory.ended = WaitUntil(
        [&] {
            memory.peak = std::max(memory.peak, ResidentBytes(pid));
            // A wait of 0 returns at once, so memory is sampled again on every round of WaitUntil.
            return WaitForTestServerFloodEnd(0);
        },
        int(time.count()) + laterMs);
    memory.lines = TestServerFloodWritten();
    return memory;
}

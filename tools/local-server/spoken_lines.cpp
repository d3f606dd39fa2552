#include "spoken_lines.h"

#include "loopback/player_moves.h"
#include "shell/base/utf8_text.h"

std::vector<std::string> SpokenLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && text[start] == ' ') ++start;
        if (start == text.size()) break;
        // The furthest end within the line's length, and the last blank
        // before it where the line may break.
        std::size_t end = start, breakAt = std::string::npos;
        std::size_t codePoints = 0;
        while (end < text.size() && codePoints < kMostSpokenLineCodePoints) {
            if (text[end] == ' ') breakAt = end;
            end = NextCodePointOffset(text, end);
            ++codePoints;
        }
        if (end < text.size() && text[end] != ' ' && breakAt != std::string::npos) end = breakAt;
        std::size_t last = end;
        while (last > start && text[last - 1] == ' ') --last;
        lines.push_back(text.substr(start, last - start));
        start = end;
    }
    return lines;
}

std::vector<NetworkMessage> SystemLines(const std::string& text) {
    std::vector<NetworkMessage> out;
    for (const std::string& line : SpokenLines(text)) out.push_back(SampleSpeech(0, 0, line));
    return out;
}

std::vector<NetworkMessage> Speak(DevWorld& world, uint16_t speakerId, uint8_t speakerKind, const std::string& text) {
    const std::vector<std::string> lines = SpokenLines(text);
    if (lines.empty()) return {};
    for (std::size_t i = 1; i < lines.size(); ++i) world.laterSpeech.push_back(SampleSpeech(speakerId, speakerKind, lines[i]));
    world.nextSpeechMs = WorldNowMs() + kSpeechLineGapMs;
    return {SampleSpeech(speakerId, speakerKind, lines.front())};
}

void AddLines(std::vector<NetworkMessage>& out, std::vector<NetworkMessage> lines) {
    for (NetworkMessage& line : lines) out.push_back(std::move(line));
}

std::optional<NetworkMessage> DueSpeech(DevWorld& world, int64_t nowMs) {
    if (world.laterSpeech.empty() || nowMs < world.nextSpeechMs) return std::nullopt;
    NetworkMessage line = world.laterSpeech.front();
    world.laterSpeech.pop_front();
    world.nextSpeechMs = nowMs + kSpeechLineGapMs;
    return line;
}

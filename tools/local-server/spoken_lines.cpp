/*
 * Breaks a text into lines of at most kMostSpokenLineCodePoints code points and turns them into
 * speech messages. SpokenLines packs whole sentences together and leaves a sentence too long for
 * one line to AddBrokenAtBlanks. SystemLines returns all its lines at once, whereas Speak returns
 * the first and queues the others in world.laterSpeech, from which DueSpeech releases one at a
 * time.
 */
#include "spoken_lines.h"

#include "loopback/player_moves.h"
#include "shell/base/utf8_text.h"

namespace {
bool IsSentenceMark(char c) { return c == '.' || c == '!' || c == '?'; }
bool IsCloser(char c) { return c == ')' || c == '"' || c == '\''; }

// The text's sentences, the blanks between them left out.
std::vector<std::string> Sentences(const std::string& text) {
    std::vector<std::string> sentences;
    std::size_t start = 0;
    const auto add = [&](std::size_t end) {
        while (start < end && text[start] == ' ') ++start;
        std::size_t last = end;
        while (last > start && text[last - 1] == ' ') --last;
        if (last > start) sentences.push_back(text.substr(start, last - start));
        start = end;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsSentenceMark(text[i])) continue;
        // Closers and further marks stay with their sentence: "Hi?!) Go" splits after the bracket.
        // A mark with no blank after it, as in "3.5", ends nothing.
        std::size_t end = i + 1;
        while (end < text.size() && (IsCloser(text[end]) || IsSentenceMark(text[end]))) ++end;
        if (end == text.size() || text[end] == ' ') add(end);
        i = end - 1;
    }
    // Picks up what follows the last sentence end, or the whole text when it has none.
    add(text.size());
    return sentences;
}

// A text without sentence ends that fit: at blanks, a word longer than a
// line at the line's end.
void AddBrokenAtBlanks(std::vector<std::string>& lines, const std::string& text) {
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
            // Steps by whole code points, so a cut never falls inside a UTF-8 character.
            end = NextCodePointOffset(text, end);
            ++codePoints;
        }
        // Backs up to the last blank when the cut would split a word. Were the limit 10, "hello
        // wonderful" would be cut inside the second word, so the line becomes "hello". Without a
        // blank, the word itself is cut.
        if (end < text.size() && text[end] != ' ' && breakAt != std::string::npos) end = breakAt;
        std::size_t last = end;
        while (last > start && text[last - 1] == ' ') --last;
        lines.push_back(text.substr(start, last - start));
        start = end;
    }
}
}  // namespace

std::vector<std::string> SpokenLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t lineCodePoints = 0;
    for (const std::string& sentence : Sentences(text)) {
        const std::size_t codePoints = Utf8Length(sentence);
        // The extra 1 is the joining blank: sentences of 30 and 20 need 51.
        if (!line.empty() && lineCodePoints + 1 + codePoints <= kMostSpokenLineCodePoints) {
            line += ' ' + sentence;
            lineCodePoints += 1 + codePoints;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        lineCodePoints = 0;
        // The line stays empty after this, so the next sentence starts afresh and does not join
        // the last broken piece.
        if (codePoints > kMostSpokenLineCodePoints) {
            AddBrokenAtBlanks(lines, sentence);
            continue;
        }
        line = sentence;
        lineCodePoints = codePoints;
    }
    if (!line.empty()) lines.push_back(line);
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
    // Each call restarts the wait, also for lines still queued from an earlier speech.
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
    // Counted from now, not from when the line was due, so a late call does not release the
    // waiting lines in a burst.
    world.nextSpeechMs = nowMs + kSpeechLineGapMs;
    return line;
}

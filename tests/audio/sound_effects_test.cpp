// The sound-effect player on the fake audio: which file a definition plays
// and how, group picks, volumes, the focus rules, the bounds of the playing
// lists and the buffer cache.
#include <gtest/gtest.h>

#include <set>

#include "audio/music.h"
#include "audio/playback_device.h"
#include "audio/sound_effects.h"
#include "fake_audio.h"
#include "state/game_options.h"
#include "state/audio_lists.h"
#include "state/session_reset.h"

namespace {
using SoundEffects = AudioTest;

// The sound ids that started, in order, from the paths the voices play.
std::vector<std::string> StartedPaths() {
    // The map runs in rising handle order, which is also start order as handles grow. A buffered
    // voice carries no path of its own, so its file is looked up through the buffer it plays. A
    // voice that was created but never played is left out.
    std::vector<std::string> paths;
    for (const auto& [handle, voice] : Fake().voices) {
        if (voice.plays == 0) continue;
        paths.push_back(voice.streamed ? voice.path : Fake().buffers[voice.buffer].path);
    }
    return paths;
}

// A sound goes into exactly one list: a buffered kind into the sounds, with its buffer cached, a
// streamed kind into the streams, with nothing cached. Kinds 0 and 5, just outside the valid
// range, report length 0 and start no voice.
TEST_F(SoundEffects, EachKindPlaysItsFileItsWayAndReportsTheLength) {
    struct Case {
        uint8_t kind;
        const char* path;  // empty: nothing plays
        bool streamed;
    };
    const Case cases[] = {
        {kSoundWavBuffered, "assets/Sounds/141.wav", false},
        {kSoundWavStreamed, "assets/Sounds/141.wav", true},
        {kSoundOggBuffered, "assets/Sounds/141.ogg", false},
        {kSoundOggStreamed, "assets/Sounds/141.ogg", true},
        {0, "", false},
        {5, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // All the cases share id 141, and a cached buffer serves its id whatever the kind. Without
        // this reset, the .wav loaded in the first case would be played in the .ogg buffered case
        // too.
        ResetSoundEffects();
        SetSoundDefinitions({});
        // Cleared after the reset, so that StartedPaths sees only the voices of this case.
        Fake().voices.clear();
        Fake().buffers.clear();
        DefineSound(141, c.kind, 730);
        const int32_t length = PlaySound(141, false);
        if (std::string(c.path).empty()) {
            EXPECT_EQ(length, 0);
            EXPECT_TRUE(StartedPaths().empty());
            continue;
        }
        EXPECT_EQ(length, 730);
        EXPECT_EQ(StartedPaths(), std::vector<std::string>{c.path});
        EXPECT_EQ(ActiveSoundList().size(), c.streamed ? 0u : 1u);
        EXPECT_EQ(ActiveStreamList().size(), c.streamed ? 1u : 0u);
        EXPECT_EQ(IsSoundBufferCached(141), !c.streamed);
    }
}

TEST_F(SoundEffects, UndefinedIdsIdZeroAndLevelZeroPlayNothing) {
    DefineSound(141, kSoundWavBuffered);
    Fake().files["assets/Sounds/142.wav"] = 500;  // a file, but no definition
    EXPECT_EQ(PlaySound(142, false), 0);
    EXPECT_EQ(PlaySound(0, false), 0);
    // Level zero beats even a forced request: the call below passes true and still gets 0.
    GetGameOptions().soundLevel = 0;
    EXPECT_EQ(PlaySound(141, true), 0);
    EXPECT_TRUE(Fake().voices.empty());
    // The refusals come before any work on the audio side, so neither a voice nor a buffer load is
    // left behind.
    EXPECT_TRUE(Fake().bufferLoads.empty());
}

TEST_F(SoundEffects, TheFirstDefinitionOfAnIdChoosesItsKind) {
    SetSoundDefinitions({{141, kSoundOggStreamed}, {141, kSoundWavBuffered}});
    // Both files exist, so choosing the later definition would show up as the .wav being played,
    // not as silence from a missing file.
    Fake().files["assets/Sounds/141.ogg"] = 500;
    Fake().files["assets/Sounds/141.wav"] = 500;
    PlaySoundById(141);
    EXPECT_EQ(StartedPaths(), std::vector<std::string>{"assets/Sounds/141.ogg"});
    EXPECT_EQ(ActiveStreamList().size(), 1u);
}

// The position of the first definition of the id in the list, walked from
// the front, or -1.
int FirstPositionByWalk(const std::vector<SoundDefinition>& list, uint16_t soundId) {
    // A plain linear search serves as the reference the real lookup is compared with. Walking from
    // the front is what makes the first of several duplicates win.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].soundId == soundId) return static_cast<int>(i);
    return -1;
}

std::vector<SoundDefinition> EveryIdOnce() {
    std::vector<SoundDefinition> list;
    // The counter is wider than the id on purpose: a 16-bit one would wrap from 65535 to 0 and the
    // loop would never end. Id n lands at position n - 1, hence 65535 at 65534 in the case table.
    for (uint32_t id = 1; id <= 65535; ++id) list.push_back({static_cast<uint16_t>(id), kSoundWavBuffered});
    return list;
}

// Catalogues given in turn (and the session reset after them where a case
// says so): a lookup finds the definition a walk of the last list finds,
// and a sound plays exactly when one is found, with that definition's kind.
TEST_F(SoundEffects, ALookupFindsTheDefinitionAWalkFromTheFrontFinds) {
    using List = std::vector<SoundDefinition>;
    const List three = {{141, kSoundWavBuffered}, {142, kSoundOggStreamed}, {143, kSoundOggBuffered}};
    // A later duplicate never counts, whatever its kind.
    const List duplicates = {{141, kSoundOggStreamed}, {142, kSoundWavBuffered}, {141, kSoundWavBuffered},
                             {142, 9}};
    struct Case {
        const char* what;
        std::vector<List> catalogues;
        bool sessionReset;
        std::vector<uint16_t> ids;
        std::vector<int> positions;  // in the last catalogue; -1 for none
    };
    const std::vector<Case> cases = {
        {"the first and the last", {three}, false, {141, 143}, {0, 2}},
        {"a duplicate id: the first", {duplicates}, false, {141, 142}, {0, 1}},
        {"unknown ids", {three}, false, {0, 140, 144, 65535}, {-1, -1, -1, -1}},
        {"the last of 65,535", {EveryIdOnce()}, false, {1, 65535}, {0, 65534}},
        {"after a new catalogue", {three, {{143, kSoundWavStreamed}, {144, kSoundWavBuffered}}}, false,
         {141, 142, 143, 144}, {-1, -1, 0, 1}},
        {"after a longer one", {EveryIdOnce(), three}, false, {141, 143, 144, 65535}, {0, 2, -1, -1}},
        {"after the session reset", {three}, true, {141, 142, 143}, {-1, -1, -1}},
    };
    // Run for the files they put in place. The definitions added here are replaced by the first
    // catalogue of each case.
    for (uint16_t id : {140, 141, 142, 143, 144, 1, 65535}) DefineSound(id, kSoundWavBuffered, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the last catalogue may count. After the 65,535-entry list is replaced by the
        // three-entry one, id 144 must be unknown again, although the list before had it at
        // position 143.
        for (const List& catalogue : c.catalogues) SetSoundDefinitions(catalogue);
        if (c.sessionReset) {
            ResetSession();
            StopAllSounds();  // the reset's "sounds" step, installed from above
        }
        const List& list = SoundDefinitionList();
        // An assert, since the positions below index into this list. After the session reset the
        // catalogue itself must be empty, not merely silent.
        ASSERT_EQ(list.size(), c.sessionReset ? 0u : c.catalogues.back().size());
        for (size_t i = 0; i < c.ids.size(); ++i) {
            const uint16_t id = c.ids[i];
            SCOPED_TRACE(id);
            // Checks the case table against the walk first, so a wrong expected position is
            // reported as such and not blamed on the lookup.
            ASSERT_EQ(FirstPositionByWalk(list, id), c.positions[i]);
            const SoundDefinition* found = FindSoundDefinition(id);
            if (c.positions[i] < 0) {
                EXPECT_EQ(found, nullptr);
                EXPECT_EQ(PlaySound(id, false), 0);
                continue;
            }
            // Compares addresses, not contents: the result must point into the list itself, at the
            // first match. An equal entry elsewhere would not pass.
            EXPECT_EQ(found, &list[static_cast<size_t>(c.positions[i])]);
            // Taken before the play, because earlier ids of the same case may have left streams
            // running. The clock stands still inside a case, so the difference is exactly what
            // this one play added.
            const size_t streams = ActiveStreamList().size();
            const uint8_t kind = list[static_cast<size_t>(c.positions[i])].kind;
            EXPECT_EQ(PlaySound(id, false) > 0, kind >= kSoundWavBuffered && kind <= kSoundOggStreamed);
            EXPECT_EQ(ActiveStreamList().size() - streams,
                      kind == kSoundWavStreamed || kind == kSoundOggStreamed ? 1u : 0u);
        }
        // Drops the cached buffers and running sounds, so the next case loads by its own kinds and
        // starts with empty lists.
        ResetSoundEffects();
    }
}

TEST_F(SoundEffects, ACachedBufferServesItsIdWhateverKindALaterCatalogueGives) {
    DefineSound(141, kSoundWavBuffered);
    PlaySoundById(141);
    SetSoundDefinitions({{141, kSoundOggBuffered}});
    PlaySoundById(141);
    // Two plays, one load: the cache is keyed by the id alone, so the second play never asks for
    // the .ogg the new catalogue names.
    EXPECT_EQ(Fake().bufferLoads, std::vector<std::string>{"assets/Sounds/141.wav"});
    EXPECT_EQ(ActiveSoundList().size(), 2u);
}

TEST_F(SoundEffects, AMissingFileStartsNothingLeavesNoRecordAndIsReadOnceARun) {
    SetSoundDefinitions({{141, kSoundWavBuffered}, {142, kSoundWavStreamed}});
    for (int play = 0; play < 3; ++play) {
        EXPECT_EQ(PlaySound(141, false), 0);
        EXPECT_EQ(PlaySound(142, false), 0);
        UpdateSoundEffects();
    }
    EXPECT_TRUE(ActiveSoundList().empty());
    EXPECT_TRUE(ActiveStreamList().empty());
    EXPECT_FALSE(IsSoundBufferCached(141));
    // A failed start may have created a voice; it must be released at once, as no list entry
    // remains through which a later frame could free it.
    for (const auto& [handle, voice] : Fake().voices) EXPECT_TRUE(voice.freed);
    // Three attempts at each sound, but a single read: the failure is remembered, for buffered
    // loads and streamed opens alike.
    EXPECT_EQ(Fake().bufferLoads, std::vector<std::string>{"assets/Sounds/141.wav"});
    EXPECT_EQ(Fake().fileOpens, std::vector<std::string>{"assets/Sounds/142.wav"});
    // A file put there afterwards waits for the next run; the other file of
    // the id is a file of its own.
    Fake().files["assets/Sounds/141.wav"] = 400;
    Fake().files["assets/Sounds/141.ogg"] = 300;
    EXPECT_EQ(PlaySound(141, false), 0);
    // The memory of a missing file goes by path, not by id, so the .ogg plays at its 300 ms while
    // the .wav of the same id is still held to be missing.
    SetSoundDefinitions({{141, kSoundOggBuffered}});
    EXPECT_EQ(PlaySound(141, false), 300);
    // The reset stands for a new run: it forgets the missing files, and the .wav added meanwhile
    // is found.
    ResetSoundEffects();
    SetSoundDefinitions({{141, kSoundWavBuffered}});
    EXPECT_EQ(PlaySound(141, false), 400);
}

TEST_F(SoundEffects, WithoutADeviceNoFileIsReadOrFoundMissing) {
    SetSoundDefinitions({{141, kSoundWavBuffered}, {142, kSoundWavStreamed}});
    // Neither file exists yet. If these attempts were noted as missing files, the plays after the
    // device opens would return 0 instead of 400 and 500.
    Fake().deviceOpen = false;
    EXPECT_EQ(PlaySound(141, true), 0);
    EXPECT_EQ(PlaySound(142, true), 0);
    EXPECT_TRUE(Fake().bufferLoads.empty());
    EXPECT_TRUE(Fake().fileOpens.empty());
    Fake().deviceOpen = true;
    DefineSound(141, kSoundWavBuffered, 400);
    DefineSound(142, kSoundWavStreamed, 500);
    EXPECT_EQ(PlaySound(141, true), 400);
    EXPECT_EQ(PlaySound(142, true), 500);
}

TEST_F(SoundEffects, GroupsPickAmongTheirMembersAndNeverASecondTime) {
    // Group 8 holds 134 alone; group 7 holds 134 and 135.
    DefineSound(134, kSoundWavBuffered, 10);
    DefineSound(135, kSoundWavBuffered, 10);
    std::multiset<std::string> heard;
    auto playGroup = [&](uint16_t group, int times) {
        heard.clear();
        for (int i = 0; i < times; ++i) {
            // Handles rise, so voices above the newest one before the pick were started by this
            // pick. Zero serves when there are no voices yet.
            const int32_t newest = Fake().voices.empty() ? 0 : Fake().voices.rbegin()->first;
            PlaySoundFromGroup(group);
            for (const auto& [handle, voice] : Fake().voices)
                if (handle > newest) heard.insert(Fake().buffers[voice.buffer].path);
            Advance(20);  // the sound ends and is reaped
        }
    };
    playGroup(8, 40);
    EXPECT_EQ(heard.count("assets/Sounds/134.wav"), 40u);
    playGroup(7, 200);
    // With even odds, 200 picks give each member about 100, with a standard deviation near 7, so a
    // bound of 50 is some seven deviations away and chance will not fail the test.
    EXPECT_GT(heard.count("assets/Sounds/134.wav"), 50u);
    EXPECT_GT(heard.count("assets/Sounds/135.wav"), 50u);

    // With 134 undefined, a pick of it plays nothing rather than 135.
    SetSoundDefinitions({{135, kSoundWavBuffered}});
    playGroup(7, 200);
    EXPECT_EQ(heard.count("assets/Sounds/134.wav"), 0u);
    EXPECT_GT(heard.count("assets/Sounds/135.wav"), 50u);
    // The upper bound is what catches a second pick: if a pick of 134 fell back to 135, all 200
    // would be heard as 135.
    EXPECT_LT(heard.count("assets/Sounds/135.wav"), 150u);

    const size_t voices = Fake().voices.size();
    // An unknown group must be ignored without creating a voice, including 0 and the largest
    // 16-bit value.
    for (uint16_t unknown : {0, 76, 65535}) PlaySoundFromGroup(unknown);
    EXPECT_EQ(Fake().voices.size(), voices);
}

TEST_F(SoundEffects, VolumeFollowsTheLevelAndALevelChangeReachesPlayingSounds) {
    // A level is worth 12.5 points of volume, up to 100: level 7 gives 87.5, level 8 gives 100,
    // and 9 or 255 stay at 100.
    const std::pair<uint8_t, float> levels[] = {{1, 12.5f}, {4, 50.0f}, {7, 87.5f}, {8, 100.0f}, {9, 100.0f},
                                                {255, 100.0f}};
    // A minute long, so that all six sounds are still playing when the level changes below.
    DefineSound(141, kSoundWavBuffered, 60000);
    for (const auto& [level, volume] : levels) {
        GetGameOptions().soundLevel = level;
        PlaySoundById(141);
        EXPECT_FLOAT_EQ(Voice(ActiveSoundList().back().voice).volume, volume) << int(level);
    }
    GetGameOptions().soundLevel = 2;
    // The new level reaches running voices only when a frame runs; 2 times 12.5 gives the 25
    // expected of all six.
    Advance(1);
    for (const ActiveSound& sound : ActiveSoundList()) EXPECT_FLOAT_EQ(Voice(sound.voice).volume, 25.0f);
    // At level 0 they go on, silent, and no new one starts.
    GetGameOptions().soundLevel = 0;
    Advance(1);
    EXPECT_EQ(ActiveSoundList().size(), std::size(levels));
    for (const ActiveSound& sound : ActiveSoundList()) {
        EXPECT_EQ(Voice(sound.voice).status, VoiceStatus::Playing);
        EXPECT_FLOAT_EQ(Voice(sound.voice).volume, 0.0f);
    }
    PlaySoundById(141);
    EXPECT_EQ(ActiveSoundList().size(), std::size(levels));
}

TEST_F(SoundEffects, InTheBackgroundOnlySounds34And200PlayUnlessTheOptionKeepsThemAll) {
    for (uint16_t id : {34, 141, 200, 201}) DefineSound(id, kSoundWavBuffered, 60000);
    DefineSound(300, kSoundWavStreamed, 60000);
    PlaySoundById(141);
    PlaySoundById(34);
    PlaySoundById(300);
    // Handles are kept now, in start order, because the entries of stopped sounds leave the lists.
    // Id 300 is streamed and so is not among the buffered sounds.
    const int32_t unforced = ActiveSoundList()[0].voice;
    const int32_t forced = ActiveSoundList()[1].voice;
    const int32_t stream = ActiveStreamList()[0].voice;

    SetWindowFocused(false);
    Advance(1);
    // What was playing stops in the next frame, except the forced one.
    EXPECT_EQ(Voice(unforced).status, VoiceStatus::Stopped);
    EXPECT_EQ(Voice(stream).status, VoiceStatus::Stopped);
    EXPECT_EQ(Voice(forced).status, VoiceStatus::Playing);
    EXPECT_EQ(ActiveSoundList().size(), 1u);
    EXPECT_TRUE(ActiveStreamList().empty());
    EXPECT_EQ(PlaySound(201, false), 0);
    // Forcing lifts the focus rule for one request, and 200 needs no forcing. With the surviving
    // 34 that makes three sounds.
    EXPECT_GT(PlaySound(201, true), 0);
    PlaySoundById(200);
    EXPECT_EQ(ActiveSoundList().size(), 3u);

    GetGameOptions().soundInBackground = 1;
    EXPECT_GT(PlaySound(201, false), 0);
    // A frame has to pass to show that the option also spares running unforced sounds, not just
    // new requests.
    Advance(1);
    EXPECT_EQ(ActiveSoundList().size(), 4u);
}

TEST_F(SoundEffects, BeyondTheListBoundsARequestPlaysNothingUntilASoundEnds) {
    DefineSound(141, kSoundWavBuffered, 1000);
    DefineSound(142, kSoundWavStreamed, 1000);
    for (size_t i = 0; i < kMaxActiveSounds; ++i) ASSERT_GT(PlaySound(141, false), 0) << i;
    for (size_t i = 0; i < kMaxActiveStreams; ++i) ASSERT_GT(PlaySound(142, false), 0) << i;
    const size_t voices = Fake().voices.size();
    EXPECT_EQ(PlaySound(141, false), 0);
    // Forcing does not get past the bound either, and a refused request creates no voice.
    EXPECT_EQ(PlaySound(142, true), 0);
    EXPECT_EQ(Fake().voices.size(), voices);
    EXPECT_EQ(ActiveSoundList().size(), kMaxActiveSounds);
    EXPECT_EQ(ActiveStreamList().size(), kMaxActiveStreams);
    // Once they have ended, the reaping before a new sound makes room.
    Fake().clockMs += 1000;
    // The clock moved but no frame ran, so the room comes from the play call itself. One entry
    // left in each list shows that all the finished ones went, not just enough to fit one more.
    EXPECT_GT(PlaySound(141, false), 0);
    EXPECT_GT(PlaySound(142, false), 0);
    EXPECT_EQ(ActiveSoundList().size(), 1u);
    EXPECT_EQ(ActiveStreamList().size(), 1u);
}

TEST_F(SoundEffects, FinishedSoundsAreReapedAndPausedOnesKept) {
    DefineSound(141, kSoundWavBuffered, 100);
    PlaySoundById(141);
    PlaySoundById(141);
    // Set straight on the fake voice. A paused voice is not playing, yet it must not be taken for
    // a finished one.
    Fake().voices[ActiveSoundList()[1].voice].status = VoiceStatus::Paused;
    const int32_t first = ActiveSoundList()[0].voice;
    Advance(99);
    EXPECT_EQ(ActiveSoundList().size(), 2u);
    Advance(1);
    ASSERT_EQ(ActiveSoundList().size(), 1u);
    EXPECT_TRUE(Fake().voices[first].freed);
}

TEST_F(SoundEffects, ABufferStaysWhileUsedAndGoesFiveMinutesAfterItsLastSound) {
    DefineSound(141, kSoundWavBuffered, 400000);  // plays longer than five minutes
    PlaySoundById(141);
    const uint64_t end = Fake().clockMs + 400000;
    // The sound has now played longer than the keep time, and the buffer survives because frames
    // that see it playing renew its last use.
    Advance(kSoundBufferKeepMs + 1000);
    EXPECT_TRUE(IsSoundBufferCached(141));
    // The last frame that sees the sound playing marks the buffer used.
    Fake().clockMs = end - 1;
    Frame();
    Fake().clockMs = end;
    Frame();
    ASSERT_TRUE(ActiveSoundList().empty());
    // The last use was at end - 1. One millisecond short of the keep time the buffer is still
    // there; the next millisecond reaches it exactly and the buffer goes.
    Fake().clockMs = end - 1 + kSoundBufferKeepMs - 1;
    Frame();
    EXPECT_TRUE(IsSoundBufferCached(141));
    Advance(1);
    EXPECT_FALSE(IsSoundBufferCached(141));
    EXPECT_TRUE(Fake().buffers.begin()->second.freed);
}

TEST_F(SoundEffects, ABufferWhoseIdLeftTheCatalogueGoesOnceItsSoundsAreReaped) {
    DefineSound(141, kSoundWavBuffered, 500);
    PlaySoundById(141);
    SetSoundDefinitions({});
    Advance(100);
    EXPECT_TRUE(IsSoundBufferCached(141));  // still playing
    // Now 500 ms in, the sound ends and is reaped. With no definition left the buffer goes in that
    // same step, without the five-minute wait a defined id gets.
    Advance(400);
    EXPECT_FALSE(IsSoundBufferCached(141));
}

TEST_F(SoundEffects, StoppingAllSoundsLeavesTheMusicAlone) {
    Fake().files["assets/Music/1.ogg"] = 60000;
    Fake().files["assets/Music/2.ogg"] = 60000;
    Fake().files["assets/Music/3.ogg"] = 60000;
    Fake().files["assets/Music/4.ogg"] = 60000;
    Fake().files["assets/Music/5.ogg"] = 60000;
    Fake().files["assets/Music/8.ogg"] = 60000;
    StartMusic();
    DefineSound(141, kSoundWavBuffered, 60000);
    DefineSound(142, kSoundWavStreamed, 60000);
    PlaySoundById(141);
    PlaySoundById(142);
    const int32_t sound = ActiveSoundList()[0].voice;
    const int32_t stream = ActiveStreamList()[0].voice;
    StopAllSounds();
    EXPECT_TRUE(ActiveSoundList().empty());
    EXPECT_TRUE(ActiveStreamList().empty());
    EXPECT_EQ(Voice(sound).status, VoiceStatus::Stopped);
    EXPECT_EQ(Voice(stream).status, VoiceStatus::Stopped);
    // The music stream is in neither sound list, so stopping what the lists hold cannot reach it.
    EXPECT_EQ(Voice(GetMusicPlayer().stream).status, VoiceStatus::Playing);
    // Still defined and just used: the buffer stays for the next request.
    EXPECT_TRUE(IsSoundBufferCached(141));
    // The start-up reset empties the cache as well.
    EXPECT_TRUE(ResetSoundEffects());
    EXPECT_EQ(SoundBufferCacheSize(), 0u);
    EXPECT_EQ(Voice(GetMusicPlayer().stream).status, VoiceStatus::Playing);
}

TEST(SoundFilePath, TheDecimalIdAndTheKindsExtension) {
    EXPECT_EQ(SoundFilePath(141, kSoundWavBuffered), "assets/Sounds/141.wav");
    EXPECT_EQ(SoundFilePath(7, kSoundOggStreamed), "assets/Sounds/7.ogg");
    // An unknown kind still yields a path, with the .wav extension. Refusing such kinds is left to
    // the play call, so a path alone does not mean the kind is valid.
    EXPECT_EQ(SoundFilePath(65535, 9), "assets/Sounds/65535.wav");
}
}  // namespace

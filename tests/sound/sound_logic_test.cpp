// The sound module's flags, check marks and calls, against a recording audio device.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/rules/session.h"
#include "game/rules/sound.h"
#include "recording_audio.h"
#include "recording_host.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

using Lines = std::vector<std::string>;

// An entry's position is its effect number: the tests expect slot i to hold entry i, and expect
// loading and freeing to run in this order, so reordering the list changes what they demand.
const Lines kSampleNames = {"pickup.wav", "yahoo.wav", "dead.wav", "lostlife.wav", "leveldone.wav", "gamedone.wav"};

// The members are built in the order they are declared, so host and audio come before the session
// that takes them. The references are shorthand for parts of that session.
class SoundLogic : public ::testing::Test {
 protected:
  RecordingHost host;
  RecordingAudio audio;
  Session session{host, &audio};
  Game& game = session.game;
  Pictures& pictures = session.pictures;
  SoundState& sound = session.sound;
  AssetFolders& folders = session.folders;

  // The path ends in a slash because the code under test puts the file name straight after it.
  // Renew resets the folders too, so after it only the recorded calls, which carry bare file
  // names, can be compared.
  void SetUp() override { folders.AudioDir = "/game/audio/"; }
  // The session as before any sound started, over the same host and device.
  void Renew() {
    // Assigning new values changes the objects inside session in place, so the fixture's
    // references stay valid. Neither host nor audio is reset: their marks and recorded calls carry
    // over.
    game = Game{};
    sound = SoundState{};
    folders = AssetFolders{};
  }

  // Calls made from now on.
  std::size_t mark_ = 0;
  // Remembers how many calls exist now; Since then returns the ones after that. With 8 calls
  // recorded, Since starts at index 8. After Calls is cleared, Mark must run again before Since,
  // or the range would start beyond the end.
  void Mark() { mark_ = audio.Calls.size(); }
  Lines Since() const { return Lines(audio.Calls.begin() + static_cast<long>(mark_), audio.Calls.end()); }

  // A failed ASSERT only returns from this helper; the test that called it carries on with the
  // failure recorded.
  void StartAvailable() {
    InitSound(session);
    ASSERT_TRUE(sound.SoundAvailable);
  }
  void StartUnavailable() {
    // Must be set before InitSound, which makes its one attempt to open the device there.
    audio.OpenSucceeds = false;
    InitSound(session);
    ASSERT_FALSE(sound.SoundAvailable);
  }
  void LoadSong(const std::string& name) {
    game.MusicFile = name;
    LoadMusic(session);
  }
};

TEST_F(SoundLogic, InitSoundOpensLoadsSamplesInOrderThenSetsVolume) {
  InitSound(session);
  Lines want = {"Open 44100 32"};
  for (const auto& n : kSampleNames) want.push_back("LoadSample " + n);
  want.push_back("EffectsVolume 128");
  EXPECT_EQ(audio.Calls, want);

  EXPECT_TRUE(sound.SoundAvailable);
  EXPECT_TRUE(sound.SoundFxOn);
  EXPECT_TRUE(sound.MusicOn);
  for (OptionItem item : {SoundFxOption, MusicOption}) {
    EXPECT_TRUE(host.OptionCheckedState[item]) << item;
    EXPECT_TRUE(host.OptionEnabledState[item]) << item;
  }
  EXPECT_TRUE(host.Errors.empty());

  // Every slot holds its own file, loaded from the audio directory.
  for (int i = 0; i < kSoundEffectCount; ++i) {
    // 0 stands for an empty slot. The fatal check comes first because at() throws for a handle
    // that was never loaded.
    ASSERT_NE(sound.Samples[i], 0) << i;
    EXPECT_EQ(audio.Loaded.at(sound.Samples[i]), "/game/audio/" + kSampleNames[i]);
  }
}

TEST_F(SoundLogic, InitSoundWithoutDeviceTellsOnceAndGreysBothItems) {
  StartUnavailable();
  // Comparing the whole list also proves that the message came exactly once.
  EXPECT_EQ(host.Errors, Lines{"ERROR: Unable to allocate sound channels - sound disabled"});
  EXPECT_FALSE(sound.SoundFxOn);
  EXPECT_FALSE(sound.MusicOn);
  EXPECT_EQ(audio.Calls, Lines{"Open 44100 32"});  // no samples are loaded
  for (OptionItem item : {SoundFxOption, MusicOption}) {
    EXPECT_FALSE(host.OptionCheckedState[item]) << item;
    EXPECT_FALSE(host.OptionEnabledState[item]) << item;
  }
}

TEST_F(SoundLogic, WithoutDeviceNothingSoundsAndClicksChangeNothing) {
  StartUnavailable();
  Mark();
  SoundFxCommand(session);
  MusicCommand(session);
  EXPECT_FALSE(sound.SoundFxOn);
  EXPECT_FALSE(sound.MusicOn);
  for (OptionItem item : {SoundFxOption, MusicOption}) {
    EXPECT_FALSE(host.OptionCheckedState[item]) << item;
    EXPECT_FALSE(host.OptionEnabledState[item]) << item;
  }
  for (int e = 0; e < kSoundEffectCount; ++e) PlaySoundEffect(session, e);
  LoadSong("tune1.mod");
  StartMusic(session);
  PauseMusic(session);
  ResumeMusic(session);
  // The song may be loaded (the device refuses it), but nothing plays, pauses or resumes.
  for (const auto& call : Since())
    for (const char* verb : {"Play", "PauseSong", "ResumeSong"})
      EXPECT_NE(call.rfind(verb, 0), 0u) << call;
  // With no device opened, closing must make no call at all, not even Close.
  Mark();
  CloseSound(session);
  EXPECT_TRUE(Since().empty());
  EXPECT_EQ(host.Errors.size(), 1u);
}

TEST_F(SoundLogic, PlaySoundEffectPlaysOnlyTheSixEffects) {
  StartAvailable();
  struct Case {
    int effect;
    std::string played;  // empty: nothing
  };
  // Besides the six effects, the table holds the nearest numbers outside the valid range, -1 and
  // kSoundEffectCount, and the two extremes of int. These must be ignored rather than used as an
  // index.
  const Case cases[] = {
      {sfxPickup, "PlaySample pickup.wav"},       {sfxPowerPill, "PlaySample yahoo.wav"},
      {sfxDead, "PlaySample dead.wav"},           {sfxLifeLost, "PlaySample lostlife.wav"},
      {sfxLevelDone, "PlaySample leveldone.wav"}, {sfxGameDone, "PlaySample gamedone.wav"},
      {-1, ""},                                   {kSoundEffectCount, ""},
      {INT_MIN, ""},                              {INT_MAX, ""},
  };
  for (const auto& c : cases) {
    Mark();
    PlaySoundEffect(session, c.effect);
    // The empty string has to become an empty list, since Lines{""} would be a list holding one
    // blank call.
    EXPECT_EQ(Since(), c.played.empty() ? Lines{} : Lines{c.played}) << c.effect;
  }
}

TEST_F(SoundLogic, AMissingSampleLeavesItsSlotEmptyAndTheOthersWork) {
  // The second file and the last one are missing, so the samples after the first gap must still
  // load. The list holds full paths and has to be filled before InitSound reads the files.
  audio.MissingFiles = {"/game/audio/yahoo.wav", "/game/audio/gamedone.wav"};
  StartAvailable();
  EXPECT_TRUE(host.Errors.empty());
  EXPECT_EQ(sound.Samples[sfxPowerPill], 0);
  EXPECT_EQ(sound.Samples[sfxGameDone], 0);
  EXPECT_NE(sound.Samples[sfxPickup], 0);
  EXPECT_NE(sound.Samples[sfxLevelDone], 0);
  Mark();
  PlaySoundEffect(session, sfxPickup);
  EXPECT_EQ(Since(), Lines{"PlaySample pickup.wav"});
}

TEST_F(SoundLogic, EffectsOffKeepSamplesAndOnAgainWorksAtOnce) {
  StartAvailable();
  // A copy of the handles: finding the same ones after the switch shows that effects were only
  // muted, not freed and loaded again.
  const auto loaded = sound.Samples;

  SoundFxCommand(session);
  EXPECT_FALSE(sound.SoundFxOn);
  EXPECT_FALSE(host.OptionCheckedState[SoundFxOption]);
  EXPECT_TRUE(host.OptionEnabledState[SoundFxOption]);
  EXPECT_TRUE(sound.MusicOn);  // music is its own switch
  Mark();
  for (int e = 0; e < kSoundEffectCount; ++e) PlaySoundEffect(session, e);
  EXPECT_TRUE(Since().empty());
  EXPECT_EQ(sound.Samples, loaded);
  EXPECT_EQ(audio.Loaded.size(), 6u);

  SoundFxCommand(session);
  EXPECT_TRUE(sound.SoundFxOn);
  EXPECT_TRUE(host.OptionCheckedState[SoundFxOption]);
  Mark();
  PlaySoundEffect(session, sfxLifeLost);
  EXPECT_EQ(Since(), Lines{"PlaySample lostlife.wav"});
}

TEST_F(SoundLogic, LoadMusicReplacesTheSongAndSetsFullVolume) {
  StartAvailable();
  Mark();
  LoadSong("tune1.mod");
  EXPECT_EQ(Since(), (Lines{"LoadSong tune1.mod", "SongVolume tune1.mod 255"}));
  EXPECT_EQ(audio.Loaded.at(sound.CurrentSong), "/game/audio/tune1.mod");

  Mark();
  LoadSong("tune2.xm");
  // The old song is released before the new one is read, so two songs are never held together.
  EXPECT_EQ(Since(), (Lines{"FreeSong tune1.mod", "LoadSong tune2.xm", "SongVolume tune2.xm 255"}));

  // A song that cannot be loaded leaves none; the level is silent and nothing is reported.
  audio.MissingFiles = {"/game/audio/broken.mod"};
  LoadSong("broken.mod");
  EXPECT_EQ(sound.CurrentSong, 0);
  EXPECT_TRUE(host.Errors.empty());
  Mark();
  LoadSong("tune3.mod");  // nothing left to free
  EXPECT_EQ(Since(), (Lines{"LoadSong tune3.mod", "SongVolume tune3.mod 255"}));
}

TEST_F(SoundLogic, MusicOffLoadsTheSongButStartNeverPlaysIt) {
  StartAvailable();
  Mark();
  MusicCommand(session);  // while idle: nothing to stop
  EXPECT_FALSE(sound.MusicOn);
  EXPECT_FALSE(host.OptionCheckedState[MusicOption]);
  EXPECT_TRUE(host.OptionEnabledState[MusicOption]);
  EXPECT_TRUE(Since().empty());

  LoadSong("tune1.mod");
  EXPECT_NE(sound.CurrentSong, 0);
  Mark();
  StartMusic(session);
  PauseMusic(session);
  ResumeMusic(session);
  EXPECT_TRUE(Since().empty());
}

TEST_F(SoundLogic, MusicOffStopsTheSongOnlyOutsideIdle) {
  struct Case {
    GameState state;
    bool stops;
  };
  for (const Case c : {Case{stIdle, false}, Case{stPlaying, true}, Case{stSuspended, true}}) {
    Renew();
    // Renew does not touch the recorders, so the check marks and calls of the previous round are
    // cleared here by hand.
    host.OptionCheckedState = {false, false};
    audio.Calls.clear();
    StartAvailable();
    LoadSong("tune1.mod");
    StartMusic(session);
    // The song is started in each round and the state is set only afterwards, so the state is the
    // one thing that decides whether the click stops it.
    game.State = c.state;
    Mark();
    MusicCommand(session);
    EXPECT_EQ(Since(), c.stops ? Lines{"StopAllSongs"} : Lines{}) << int(c.state);
    EXPECT_FALSE(sound.MusicOn);
  }
}

TEST_F(SoundLogic, MusicOnAgainWaitsForTheNextStart) {
  StartAvailable();
  LoadSong("tune1.mod");
  game.State = stPlaying;
  StartMusic(session);
  MusicCommand(session);
  // Marked between the two clicks, so that the StopAllSongs of the first is not counted against
  // the second.
  Mark();
  MusicCommand(session);
  EXPECT_TRUE(sound.MusicOn);
  EXPECT_TRUE(host.OptionCheckedState[MusicOption]);
  EXPECT_TRUE(Since().empty());  // the level stays silent
  StartMusic(session);                  // the next level or game start
  EXPECT_EQ(Since(), Lines{"PlaySong tune1.mod"});
}

TEST_F(SoundLogic, PauseAndResumeFollowTheMusicSwitch) {
  struct Case {
    bool musicOn;
    Lines calls;
  };
  const Case cases[] = {
      {true, {"PauseSong tune1.mod", "ResumeSong tune1.mod"}},
      {false, {}},
  };
  for (const auto& c : cases) {
    Renew();
    host.OptionCheckedState = {false, false};
    StartAvailable();
    LoadSong("tune1.mod");
    StartMusic(session);
    // Switched off after the song has started, so it is the flag alone, not a missing song, that
    // keeps the next two calls from reaching the device.
    if (!c.musicOn) MusicCommand(session);  // idle: stops nothing
    Mark();
    PauseMusic(session);
    ResumeMusic(session);
    EXPECT_EQ(Since(), c.calls) << c.musicOn;
  }
}

TEST_F(SoundLogic, StopMusicStopsWhateverTheFlags) {
  StartUnavailable();
  Mark();
  // Unlike starting, pausing and resuming, stopping looks at no flag: the call reaches the device
  // even with music off and no device open.
  StopMusic(session);
  EXPECT_EQ(Since(), Lines{"StopAllSongs"});
}

TEST_F(SoundLogic, CloseSoundFreesSamplesThenSongThenCloses) {
  struct Case {
    bool withSong;
    Lines tail;
  };
  const Case cases[] = {
      {true, {"FreeSong tune1.mod", "Close"}},
      {false, {"Close"}},  // closed before any game
  };
  for (const auto& c : cases) {
    Renew();
    // The second round opens the device again after the first has closed it, so this also covers
    // starting sound anew after CloseSound.
    StartAvailable();
    if (c.withSong) LoadSong("tune1.mod");
    Mark();
    CloseSound(session);
    Lines want;
    for (const auto& n : kSampleNames) want.push_back("FreeSample " + n);
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(Since(), want) << c.withSong;
    EXPECT_FALSE(audio.IsOpen);
    EXPECT_TRUE(audio.Loaded.empty());
    EXPECT_EQ(sound.CurrentSong, 0);

    // A second close finds nothing left to free.
    Mark();
    // The first close must have set the sample and song handles to 0 and noted that the device is
    // closed; otherwise this call would free or close them twice.
    CloseSound(session);
    EXPECT_TRUE(Since().empty());
  }
}

}  // namespace

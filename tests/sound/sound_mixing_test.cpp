// The sound module over the real mixer, heard through SDL's disk audio driver: the mixed
// stream is written to a raw file at real-time pace and measured afterwards.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "game/rules/session.h"
#include "game/rules/sound.h"
#include "mixlab.h"
#include "platform/audio_device.h"
#include "recording_host.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

using mixlab::Frames;

// The two tones lie far enough apart for ToneLevel to tell them from each other when they overlap.
// WriteSineWav gives them an amplitude of 0.5, so the limit of 0.2 used below leaves room for loss
// in the mix.
constexpr double kLowHz = 440;
constexpr double kHighHz = 1000;
constexpr double kAudible = 0.01;  // RMS of a sound that is heard
constexpr double kSilent = 1e-4;   // RMS of digital silence, with room for dither

// Indexed by effect number, like the slots in sound.Samples; the tests also build file paths and
// test names from it.
const char* const kEffectFiles[] = {"pickup.wav", "yahoo.wav", "dead.wav", "lostlife.wav", "leveldone.wav", "gamedone.wav"};

class Mixing : public ::testing::Test {
 protected:
  std::string dir = mixlab::MakeTempDir("sound");
  std::string raw = dir + "out.raw";
  RecordingHost host;
  std::unique_ptr<AudioDevice> device = DiskDevice(raw);
  Session session{host, device.get()};
  Game& game = session.game;
  SoundState& sound = session.sound;
  AssetFolders& folders = session.folders;
  std::vector<float> heard;

  // The mixer, writing what it plays into the file raw.
  static std::unique_ptr<AudioDevice> DiskDevice(const std::string& raw) {
    // The driver is chosen before the mixer exists, and so well before InitSound opens it.
    mixlab::UseDiskDriver(raw);
    return MakeMixerAudioDevice();
  }

  void SetUp() override { folders.AudioDir = dir; }
  void TearDown() override {
    // The sound is closed through the session while the device still exists, then the device goes,
    // and only then the directory holding its output. Tests that called Finish have closed
    // already, and a second close does nothing.
    CloseSound(session);
    device.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // The pickup effect is a low tone, the power-pill effect a high one; the rest are short.
  void WriteEffects(double seconds = 0.6) {
    mixlab::WriteSineWav(dir + "pickup.wav", kLowHz, seconds);
    mixlab::WriteSineWav(dir + "yahoo.wav", kHighHz, seconds);
    // These use a third pitch, so they cannot be mistaken for either measured tone. The files must
    // be written before InitSound, which loads them.
    for (int i = 2; i < kSoundEffectCount; ++i) mixlab::WriteSineWav(dir + kEffectFiles[i], 660, 0.1);
  }

  // A game playing a song of one steady low note, looped, from its start.
  void PlaySteadySong() {
    mixlab::WriteToneMod(dir + "tune.mod", {{0, 428}}, 6);
    game.MusicFile = "tune.mod";
    InitSound(session);
    LoadMusic(session);
    ASSERT_NE(sound.CurrentSong, 0);
    game.State = stPlaying;
    StartMusic(session);
  }

  // Stream position: frames written so far.
  long Now() const { return mixlab::WrittenFrames(raw); }
  // Lets the stream run on by at least `ms` of sound.
  void Run(double ms) {
    // Waits on the length of the stream, not on the clock, so a slow machine does not shorten the
    // sound: 250 ms means 11025 more frames. The deadline of 10 seconds ends the wait if the
    // stream has stopped growing.
    const long until = Now() + Frames(ms);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Now() < until && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Where the stream stops once it stops growing, as the mixing thread sleeps through
  // silence; -1 when it still grows after `withinMs` of waiting.
  long WhereItSleeps(int withinMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(withinMs);
    long last = Now();
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      const long now = Now();
      // Each growth restarts the count. The stream counts as asleep once its length has stood
      // still for more than 300 ms, which is far longer than the 20 ms between looks, so a short
      // gap between writes is not taken for sleep.
      if (now != last) {
        last = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > std::chrono::milliseconds(300)) {
        return last;
      }
    }
    return -1;
  }
  // Closes first so that the file is complete when it is read; heard is empty until then.
  // Positions taken with Now count the same frames, so they can be used directly as indexes into
  // heard.
  void Finish() {
    CloseSound(session);
    heard = mixlab::ReadMono(raw);
  }
  double Level(long from, long to) const { return mixlab::Rms(heard, from, to); }
  double Tone(long from, long to, double hz) const { return mixlab::ToneLevel(heard, from, to, hz); }
};

TEST_F(Mixing, AnEffectSoundsRightAfterItsEventAndEffectsOverlap) {
  WriteEffects();
  InitSound(session);
  ASSERT_TRUE(sound.SoundAvailable);
  Run(150);
  const long first = Now();
  PlaySoundEffect(session, sfxPickup);
  Run(200);
  const long second = Now();
  PlaySoundEffect(session, sfxPowerPill);
  // The second tone ends 600 ms after its start, and the last check begins at 700 ms, which leaves
  // about 100 ms of stream in which to find silence.
  Run(800);
  Finish();

  EXPECT_LT(Level(0, first), kSilent) << "silence before the first event";
  const long onset = mixlab::FirstAudible(heard, first);
  ASSERT_GE(onset, 0);
  // The margin covers sound that was already buffered when the effect was asked for.
  EXPECT_LT(onset - first, Frames(100)) << "the effect is mixed at once, not held back";

  // Only the low tone before the second effect; both while they overlap.
  EXPECT_GT(Tone(first + Frames(60), second, kLowHz), 0.2);
  EXPECT_LT(Tone(first + Frames(60), second, kHighHz), 0.02);
  // The second tone starts about 200 ms after the first, so this window covers roughly 280 to 480
  // ms of the first tone. Both last 600 ms, so both must be sounding throughout.
  const long overlap = second + Frames(80);
  EXPECT_GT(Tone(overlap, overlap + Frames(200), kLowHz), 0.2) << "the first effect is not cut off";
  EXPECT_GT(Tone(overlap, overlap + Frames(200), kHighHz), 0.2);
  // Each plays once to its end, then silence.
  EXPECT_LT(Level(second + Frames(700), static_cast<long>(heard.size())), kSilent);
}

TEST_F(Mixing, EffectsOffKeepTheSamplesAndOnAgainSoundsAtOnce) {
  WriteEffects(0.3);
  InitSound(session);
  ASSERT_TRUE(sound.SoundAvailable);
  SoundFxCommand(session);
  Run(50);
  const long off = Now();
  PlaySoundEffect(session, sfxPickup);
  Run(300);
  SoundFxCommand(session);
  const long on = Now();
  PlaySoundEffect(session, sfxPickup);
  Run(400);
  Finish();

  EXPECT_LT(Level(0, on), kSilent) << "no effect while effects are off";
  // A position above 0 shows that the stream was already running when the muted effect was asked
  // for, so the silence really covers it.
  EXPECT_GT(off, 0);
  EXPECT_GT(Tone(on + Frames(80), on + Frames(250), kLowHz), 0.2);
}

// Options > Volume...'s effects' volume: the same effect at 100 %, 50 % and 0 % of its loudness,
// each heard whole and alone; at 50 % the level is half, at 0 % nothing is heard.
TEST_F(Mixing, TheEffectsVolumeScalesEveryEffectAndZeroIsSilent) {
  WriteEffects(0.4);
  InitSound(session);
  ASSERT_TRUE(sound.SoundAvailable);
  Run(100);
  std::vector<long> starts;
  for (int percent : {100, 50, 0, 100}) {
    device->SetPlayerVolumes(percent, 100);
    starts.push_back(Now());
    PlaySoundEffect(session, sfxPickup);
    Run(600);
  }
  Finish();
  auto heardAt = [&](std::size_t i) { return Level(starts[i] + Frames(100), starts[i] + Frames(350)); };
  const double full = heardAt(0);
  ASSERT_GT(full, 0.2) << "a sine of amplitude 0.5 at the original loudness";
  EXPECT_NEAR(heardAt(1) / full, 0.5, 0.05) << "half the level at 50 %";
  EXPECT_LT(heardAt(2), kSilent) << "silent at 0 %";
  EXPECT_NEAR(heardAt(3) / full, 1.0, 0.05) << "the original loudness again at 100 %";
}

// The music's volume follows at once, in the middle of the song: half the level at 50 % and
// silence at 0 %, though the tracker modules' player (libmodplug) grows its loudness at another
// slope above half its scale and never quite goes silent by its volume; a song started at 25 %
// plays at a quarter from its first note.
TEST_F(Mixing, TheMusicVolumeFollowsAtOnceWhileTheSongPlaysAndZeroIsSilent) {
  PlaySteadySong();
  std::vector<long> changes;
  for (int percent : {100, 50, 0, 75, 100}) {
    device->SetPlayerVolumes(100, percent);
    changes.push_back(Now());
    Run(500);
  }
  StopMusic(session);
  device->SetPlayerVolumes(100, 25);
  const long restart = Now();
  StartMusic(session);
  Run(500);
  Finish();
  // What was mixed before the call may still be on its way out: a buffer or two later it is heard.
  auto heardAt = [&](long from) { return Level(from + Frames(100), from + Frames(450)); };
  const double full = heardAt(changes[0]);
  ASSERT_GT(full, kAudible);
  EXPECT_NEAR(heardAt(changes[1]) / full, 0.5, 0.05) << "half the level at 50 %";
  EXPECT_LT(heardAt(changes[2]), kSilent) << "silent at 0 %";
  EXPECT_NEAR(heardAt(changes[3]) / full, 0.75, 0.05) << "three quarters at 75 %";
  EXPECT_NEAR(heardAt(changes[4]) / full, 1.0, 0.05);
  EXPECT_NEAR(heardAt(restart) / full, 0.25, 0.05) << "a quarter at 25 %";
}

// Music at 0 % holds the song as a pause does, and the two holds are apart: the game's pause
// lifted while the volume is 0 stays silent, and the volume raised while the game is paused
// stays silent until the game plays on.
TEST_F(Mixing, MusicAtZeroAndTheGamesPauseHoldTheSongApart) {
  PlaySteadySong();
  Run(300);
  const long muted = Now();
  device->SetPlayerVolumes(100, 0);
  PauseMusic(session);
  Run(300);
  ResumeMusic(session);
  Run(300);
  const long pausedAgain = Now();
  PauseMusic(session);
  device->SetPlayerVolumes(100, 50);
  Run(300);
  const long playing = Now();
  ResumeMusic(session);
  Run(400);
  Finish();
  EXPECT_GT(Level(Frames(100), muted), kAudible);
  EXPECT_LT(Level(muted + Frames(100), pausedAgain), kSilent) << "muted, paused or not";
  EXPECT_LT(Level(pausedAgain + Frames(100), playing), kSilent) << "paused, the volume up or not";
  EXPECT_GT(Level(playing + Frames(100), playing + Frames(350)), kAudible) << "neither";
}

TEST_F(Mixing, TheLevelsMusicPlaysPausesInPlaceResumesAndStops) {
  // A low note for 8 rows of 60 ms, then a high one: a held pause must still hear the low
  // note after resuming.
  mixlab::WriteToneMod(dir + "tune.mod", {{0, 428}, {8, 113}}, 3);
  const double low = mixlab::ModToneHz(428), high = mixlab::ModToneHz(113);
  // At speed 3 and 125 BPM a tick lasts 20 ms and a row 60 ms, so the high note is due 480 ms into
  // the song, at frame 21168.
  const long switchAt = Frames(8 * 60);
  game.MusicFile = "tune.mod";
  InitSound(session);
  LoadMusic(session);
  ASSERT_NE(sound.CurrentSong, 0);
  game.State = stPlaying;
  const long start = Now();
  StartMusic(session);
  Run(250);
  const long paused = Now();
  PauseMusic(session);
  Run(400);
  const long resumed = Now();
  ResumeMusic(session);
  Run(600);
  const long stopped = Now();
  StopMusic(session);
  Run(250);
  Finish();

  EXPECT_GT(Level(start + Frames(60), paused), kAudible) << "playing";
  // Compares the two notes with each other rather than with a fixed level, so the result does not
  // depend on how loud the module is mixed.
  EXPECT_GT(Tone(start + Frames(60), paused, low), 10 * Tone(start + Frames(60), paused, high));
  // The first 50 ms after each call are left out, as they may hold sound that was mixed before the
  // call took effect.
  EXPECT_LT(Level(paused + Frames(50), resumed), kSilent) << "paused";
  EXPECT_GT(Level(resumed + Frames(50), stopped), kAudible) << "resumed";
  EXPECT_LT(Level(stopped + Frames(50), static_cast<long>(heard.size())), kSilent) << "stopped";

  // The song went on from where it was held.
  const long played = paused - start;
  // With about 250 ms played before the pause, 230 ms of the low note remain, so the change is due
  // about 10143 frames after resuming. Had the song run on silently through the pause of 400 ms,
  // it would already be past 480 ms and the low note would be missing.
  const long lowEnd = resumed + (switchAt - played);
  // The window below is trimmed by 40 ms at both ends, so this guarantees at least 40 ms to
  // measure even if the pause came late.
  ASSERT_GT(lowEnd - resumed, Frames(120));
  EXPECT_GT(Tone(resumed + Frames(40), lowEnd - Frames(40), low), 0.02) << "low note resumes";
  EXPECT_GT(Tone(lowEnd + Frames(40), stopped, high), 0.02) << "then the high note";
  // A song that began again from the top on resuming would hold the low note for a full 480 ms and
  // fail here.
  EXPECT_LT(Tone(lowEnd + Frames(40), stopped, low), 0.01);
}

TEST_F(Mixing, MusicOffLoadsTheSongButNeverPlaysIt) {
  mixlab::WriteToneMod(dir + "tune.mod", {{0, 428}}, 6);
  game.MusicFile = "tune.mod";
  InitSound(session);
  // Switched off before the song is loaded: loading goes ahead regardless, as the handle shows,
  // and only starting is held back.
  MusicCommand(session);
  LoadMusic(session);
  EXPECT_NE(sound.CurrentSong, 0);
  game.State = stPlaying;
  StartMusic(session);
  PauseMusic(session);
  ResumeMusic(session);
  Run(500);
  Finish();
  EXPECT_LT(Level(0, static_cast<long>(heard.size())), kSilent);
}

TEST_F(Mixing, MusicOffDuringAGameStopsAtOnceAndOnAgainWaitsForTheNextStart) {
  mixlab::WriteToneMod(dir + "tune.mod", {{0, 428}}, 6);
  game.MusicFile = "tune.mod";
  InitSound(session);
  LoadMusic(session);
  game.State = stPlaying;
  StartMusic(session);
  Run(250);
  const long off = Now();
  MusicCommand(session);
  Run(200);
  MusicCommand(session);  // on again: this level stays silent
  // Music is on again here, so both calls may reach the device, yet resuming must not bring back a
  // song that was stopped.
  PauseMusic(session);
  ResumeMusic(session);
  Run(250);
  const long next = Now();
  LoadMusic(session);  // the next level
  StartMusic(session);
  Run(300);
  Finish();

  EXPECT_GT(Level(Frames(60), off), kAudible);
  // One window spans both clicks and the pause and resume, so a song coming back at any of these
  // points would be heard.
  EXPECT_LT(Level(off + Frames(50), next), kSilent);
  EXPECT_GT(Level(next + Frames(80), static_cast<long>(heard.size())), kAudible);
}

TEST_F(Mixing, ANewGameAfterAPausedEndPlaysItsMusic) {
  mixlab::WriteToneMod(dir + "tune.mod", {{0, 428}}, 6);
  game.MusicFile = "tune.mod";
  InitSound(session);
  LoadMusic(session);
  StartMusic(session);
  Run(150);
  PauseMusic(session);  // paused, then the game ends
  // Stopping a paused song must also end the pause; if the pause lasted, the song started below
  // would stay silent.
  StopMusic(session);
  Run(150);
  const long restart = Now();
  LoadMusic(session);
  StartMusic(session);
  Run(300);
  Finish();
  EXPECT_GT(Level(restart + Frames(80), static_cast<long>(heard.size())), kAudible);
}

TEST_F(Mixing, LoadingTheNextSongReleasesTheOneStillPlaying) {
  mixlab::WriteToneMod(dir + "old.mod", {{0, 428}}, 6);
  mixlab::WriteToneMod(dir + "new.mod", {{0, 113}}, 6);
  const double low = mixlab::ModToneHz(428), high = mixlab::ModToneHz(113);
  InitSound(session);
  game.MusicFile = "old.mod";
  LoadMusic(session);
  StartMusic(session);
  Run(200);
  const long replaced = Now();
  game.MusicFile = "new.mod";
  // StopMusic is not called here, so the silence measured below depends on LoadMusic ending the
  // old song as it frees it. The new one must not sound until StartMusic.
  LoadMusic(session);  // a new game while the old song plays on
  Run(200);
  const long started = Now();
  StartMusic(session);
  Run(300);
  Finish();
  EXPECT_GT(Tone(Frames(60), replaced, low), 0.02);
  EXPECT_LT(Level(replaced + Frames(50), started), kSilent) << "the old song is gone, the new one waits";
  EXPECT_GT(Tone(started + Frames(80), static_cast<long>(heard.size()), high), 0.02);
  EXPECT_LT(Tone(started + Frames(80), static_cast<long>(heard.size()), low), 0.005);
}

TEST_F(Mixing, MoreEffectsThanChannelsAreDroppedNotFatal) {
  WriteEffects(0.4);
  InitSound(session);
  const long from = Now();
  // Even numbers play the high tone and odd ones the low, 20 of each. That is more than the 32
  // InitSound asks for when it opens the device.
  for (int i = 0; i < 40; ++i) PlaySoundEffect(session, i % 2 ? sfxPickup : sfxPowerPill);
  Run(500);
  const long later = Now();
  PlaySoundEffect(session, sfxPickup);  // the channels are free again once those have ended
  Run(600);
  Finish();
  EXPECT_GT(Level(from, from + Frames(300)), kAudible);
  // The tones last 400 ms, so all must be over by 450 ms. Surplus effects that were queued instead
  // of dropped would still be sounding here.
  EXPECT_LT(Level(from + Frames(450), later), kSilent);
  EXPECT_GT(Tone(later + Frames(80), later + Frames(350), kLowHz), 0.2);
  EXPECT_LT(Level(later + Frames(450), static_cast<long>(heard.size())), kSilent);
}

TEST_F(Mixing, MissingAndBrokenFilesAreSilentAndReportedNowhere) {
  // Effects: garbage, an empty file, a header alone; the rest missing.
  mixlab::WriteBytes(dir + "pickup.wav", {0x13, 0x37, 0x00, 0xFF, 0x42});
  mixlab::WriteBytes(dir + "yahoo.wav", {});
  mixlab::WriteBytes(dir + "dead.wav", {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0x7F, 'W', 'A', 'V', 'E'});
  InitSound(session);
  ASSERT_TRUE(sound.SoundAvailable);
  // Both the broken files and the three never written must leave their slots at 0, and playing
  // such a slot must do nothing.
  for (int e = 0; e < kSoundEffectCount; ++e) {
    EXPECT_EQ(sound.Samples[e], 0) << kEffectFiles[e];
    PlaySoundEffect(session, e);
  }
  // Songs: missing, empty, a bare module header.
  std::vector<std::uint8_t> header(1084, 0);
  // The tag fills the last four of the 1084 bytes, so the file ends where a module's pattern data
  // would begin.
  header[1080] = 'M', header[1081] = '.', header[1082] = 'K', header[1083] = '.';
  header[950] = 1;
  mixlab::WriteBytes(dir + "empty.xm", {});
  mixlab::WriteBytes(dir + "header.mod", header);
  game.State = stPlaying;
  // Each name goes through the whole cycle of calls, as a level would; the silence measured at the
  // end is the proof that none of them played.
  for (const char* name : {"nosuch.mod", "empty.xm", "header.mod"}) {
    game.MusicFile = name;
    LoadMusic(session);
    StartMusic(session);
    PauseMusic(session);
    ResumeMusic(session);
  }
  Run(200);
  Finish();
  EXPECT_TRUE(host.Errors.empty());
  EXPECT_LT(Level(0, static_cast<long>(heard.size())), kSilent);
}

// On the title screen nothing plays: after a second of silence the mixer stops writing (its
// thread sleeps), and the next effect wakes it and is heard at once and whole. Paused music
// lets it sleep too, and resumed music plays on from where it stood.
TEST_F(Mixing, TheMixerSleepsThroughSilenceAndTheNextSoundWakesItAtOnce) {
  WriteEffects(0.3);
  mixlab::WriteToneMod(dir + "tune.mod", {{0, 428}}, 6);
  game.MusicFile = "tune.mod";
  InitSound(session);
  ASSERT_TRUE(sound.SoundAvailable);
  LoadMusic(session);
  // Taken after LoadMusic, the last call before the wait, so that the time until the mixer sleeps
  // is counted from there.
  const long quiet = Now();
  const long asleep = WhereItSleeps();
  ASSERT_GE(asleep, 0) << "the mixer runs on through silence";
  EXPECT_LT(asleep - quiet, Frames(1500)) << "it sleeps about a second after the last call";

  PlaySoundEffect(session, sfxPickup);
  const long afterEffect = WhereItSleeps();
  EXPECT_GE(afterEffect, 0) << "the mixer does not sleep again after the effect";

  StartMusic(session);
  Run(300);
  PauseMusic(session);
  const long paused = WhereItSleeps();
  EXPECT_GE(paused, 0) << "paused music keeps the mixer awake";
  ResumeMusic(session);
  Run(300);
  // Here -1 is the wanted answer. A standstill of 300 ms would be reported well within the 600 ms
  // allowed, so a negative result means the stream kept growing.
  EXPECT_LT(WhereItSleeps(600), 0) << "the mixer sleeps while music plays";
  Finish();

  const long onset = mixlab::FirstAudible(heard, asleep);
  ASSERT_GE(onset, 0) << "the effect after the sleep is lost";
  // No frames are written during the sleep, so the effect should follow almost directly at the
  // position where the stream stopped, however long the pause was in real time.
  EXPECT_LT(onset - asleep, Frames(40)) << "the effect waits after waking the mixer";
  EXPECT_GT(Tone(onset + Frames(20), onset + Frames(280), kLowHz), 0.2) << "the effect is cut short";
  EXPECT_LT(Level(onset + Frames(320), afterEffect), kSilent) << "the effect plays once";
  // The earlier check on this value lets the test go on so that the rest is still recorded; here
  // it must be a real position before it is used as one.
  ASSERT_GE(paused, 0);
  EXPECT_GT(Level(paused, paused + Frames(200)), kAudible) << "the music is heard again after the sleep";
}

TEST(MixingWithoutDevice, NoDeviceTellsOnceGreysTheItemsAndPlaysOnInSilence) {
  // This applies to the whole process, but each Mixing fixture picks the disk driver again for
  // itself.
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  RecordingHost host;
  auto device = MakeMixerAudioDevice();
  // Held by pointer so that the session can be destroyed before the device it refers to, at the
  // end of the test.
  auto held = std::make_unique<Session>(host, device.get());
  Session& session = *held;
  Game& game = session.game;
  SoundState& sound = session.sound;
  AssetFolders& folders = session.folders;
  const std::string dir = mixlab::MakeTempDir("nodevice");
  folders.AudioDir = dir;
  // Both files are real and loadable, so a song handle of 0 below comes from the lack of a device
  // and not from a bad file.
  mixlab::WriteSineWav(dir + "pickup.wav", kLowHz, 0.1);
  mixlab::WriteToneMod(dir + "tune.mod", {{0, 428}}, 6);

  InitSound(session);
  EXPECT_FALSE(sound.SoundAvailable);
  EXPECT_EQ(host.Errors, std::vector<std::string>{kSoundDisabledMessage});
  for (OptionItem item : {SoundFxOption, MusicOption}) {
    EXPECT_FALSE(host.OptionCheckedState[item]);
    EXPECT_FALSE(host.OptionEnabledState[item]);
  }
  // The game goes on: every operation is harmless.
  SoundFxCommand(session);
  MusicCommand(session);
  PlaySoundEffect(session, sfxPickup);
  game.MusicFile = "tune.mod";
  LoadMusic(session);
  EXPECT_EQ(sound.CurrentSong, 0);
  game.State = stPlaying;
  StartMusic(session);
  PauseMusic(session);
  ResumeMusic(session);
  StopMusic(session);
  CloseSound(session);
  EXPECT_EQ(host.Errors.size(), 1u);
  held.reset();
  device.reset();
  std::filesystem::remove_all(dir);
}

// Modules and MIDI songs made by others, installed from Debian's game data packages.
struct ForeignSong {
  const char* path;
  const char* package;
  double listenMs;  // long enough to pass the song's silent opening
};

// GoogleTest finds this through the type's namespace and prints the path in its reports instead of
// the raw bytes of the struct.
void PrintTo(const ForeignSong& song, std::ostream* os) { *os << song.path; }

class ForeignSongs : public Mixing, public ::testing::WithParamInterface<ForeignSong> {};

TEST_P(ForeignSongs, PlayAndStop) {
  const std::filesystem::path song = GetParam().path;
  // Skipping leaves the test body before any sound is opened; TearDown still runs and finds
  // nothing to close.
  if (!std::filesystem::exists(song)) GTEST_SKIP() << song << " not installed (Debian package " << GetParam().package << ")";
  InitSound(session);
  // The effects were looked for in the fixture's own empty directory; from here on songs come from
  // the package's folder. parent_path drops the final slash, so it is put back for joining with
  // the file name.
  folders.AudioDir = song.parent_path().string() + "/";
  game.MusicFile = song.filename().string();
  LoadMusic(session);
  ASSERT_NE(sound.CurrentSong, 0) << song;
  game.State = stPlaying;
  const long start = Now();
  StartMusic(session);
  Run(GetParam().listenMs);
  const long stopped = Now();
  StopMusic(session);
  Run(200);
  Finish();
  // Takes the loudest 10 ms rather than the average, so a quiet opening does not hide that the
  // song plays.
  EXPECT_GT(mixlab::PeakWindowRms(heard, start, stopped), kAudible) << song;
  EXPECT_LT(Level(stopped + Frames(60), static_cast<long>(heard.size())), kSilent) << song;
}

INSTANTIATE_TEST_SUITE_P(
    Debian, ForeignSongs,
    ::testing::Values(ForeignSong{"/usr/share/games/tecnoballz/musics/tecnoballz.mod", "tecnoballz-data", 1000},
                      ForeignSong{"/usr/share/games/ceferino/music/menu.xm", "ceferino-data", 2500},
                      ForeignSong{"/usr/share/games/pingus/data/music/pingus-1.it", "pingus-data", 1000},
                      ForeignSong{"/usr/share/games/pingus/data/music/gd-giirm.s3m", "pingus-data", 1000},
                      ForeignSong{"/usr/share/games/openttd/baseset/openmsx/chuggachugga.mid", "openttd-openmsx", 1500}),
    [](const auto& info) {
      // The extension without its dot becomes the test's name. GoogleTest needs names to be unique
      // within a suite, which holds because the five songs have five different extensions; a
      // second .mod would clash.
      std::string ext = std::filesystem::path(info.param.path).extension().string().substr(1);
      return ext;
    });

}  // namespace

namespace {

// The game's own effects and songs, as the build puts them in the run tree.
class GameEffects : public Mixing, public ::testing::WithParamInterface<int> {};

TEST_P(GameEffects, SoundAtOnce) {
  // The directory is joined directly to the file name, so the build must define it with a slash at
  // the end.
  const std::string file = std::string(MUNCHY_AUDIO_DIR) + kEffectFiles[GetParam()];
  if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " not built";
  InitSound(session);
  folders.AudioDir = MUNCHY_AUDIO_DIR;
  // InitSound has opened the device but found no files in the empty temporary directory, so the
  // slots are filled by this second load.
  LoadSamples(session);  // again, from the run tree
  ASSERT_NE(sound.Samples[GetParam()], 0) << file;
  Run(100);
  const long at = Now();
  PlaySoundEffect(session, GetParam());
  Run(300);
  Finish();
  EXPECT_LT(Level(0, at), kSilent);
  EXPECT_GT(mixlab::PeakWindowRms(heard, at, at + Frames(300)), kAudible) << file;
}

// The range excludes its end, so it yields one test per effect from 0 to 5. Cutting the last four
// characters turns pickup.wav into the test name pickup, since names may not contain a dot.
INSTANTIATE_TEST_SUITE_P(RunTree, GameEffects, ::testing::Range(0, kSoundEffectCount),
                         [](const auto& info) { return std::string(kEffectFiles[info.param]).substr(0, std::string(kEffectFiles[info.param]).size() - 4); });

class GameSongs : public Mixing, public ::testing::WithParamInterface<const char*> {};

TEST_P(GameSongs, PlayPauseAndStop) {
  const std::string file = std::string(MUNCHY_AUDIO_DIR) + GetParam();
  if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " not built";
  InitSound(session);
  folders.AudioDir = MUNCHY_AUDIO_DIR;
  game.MusicFile = GetParam();
  LoadMusic(session);
  ASSERT_NE(sound.CurrentSong, 0) << file;
  game.State = stPlaying;
  const long start = Now();
  StartMusic(session);
  Run(500);
  const long paused = Now();
  PauseMusic(session);
  Run(200);
  const long resumed = Now();
  ResumeMusic(session);
  Run(300);
  const long stopped = Now();
  StopMusic(session);
  Run(150);
  Finish();
  EXPECT_GT(mixlab::PeakWindowRms(heard, start, paused), kAudible) << file;
  EXPECT_LT(Level(paused + Frames(50), resumed), kSilent) << file;
  EXPECT_LT(Level(stopped + Frames(50), static_cast<long>(heard.size())), kSilent) << file;
  // No clipping: the mix stays inside full scale.
  double peak = 0;
  // Looks at the whole recording, since a single loud moment is enough to clip. Samples at full
  // scale in both channels would read about 1.
  for (float v : heard) peak = std::max(peak, double(std::fabs(v)));
  EXPECT_LT(peak, 0.99) << file;
}

// The part before the dot names each test, as in worn_all for worn_all.mod, so two songs that
// differ only in extension could not both be listed.
INSTANTIATE_TEST_SUITE_P(RunTree, GameSongs,
                         ::testing::Values("worn_all.mod", "tune1.mod", "tune2.mod", "tune3.mod", "tune4.mod", "tune5.mod",
                                           "tune6.mod", "tune7.mod", "tune8.mod"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

}  // namespace

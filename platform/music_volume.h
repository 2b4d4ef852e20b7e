#pragma once
// The mixer's music volume that plays a song at a share of its own loudness, for the audio
// device (audio_device.cpp), which asks it for every music volume it sets. SDL2_mixer scales
// most songs' samples by its volume, which is loudness in proportion; a tracker module (MOD, XM,
// S3M, IT) it hands to libmodplug as twice its volume for a master volume, which libmodplug
// follows in proportion up to 128 and above that at a slope of (channels + 4) / 16, and never
// below 1. Standard C++ only; the platform tests check the arithmetic and the sound tests what
// is heard.

#include <string_view>

namespace munchy::platform {

// The channels libmodplug mixes a tracker module with, from the first bytes of its file (1084
// are enough): a MOD's signature at byte 1080 ("M.K." and the like 4, "6CHN" 6, "8CHN", "FLT8",
// "OKTA" and "CD81" 8, "xCHN" x, "xxCH" and "xxCN" xx, none 4), an XM's count in its header, an
// S3M's highest channel switched on, an IT's highest channel not switched off; at least 4, and 4
// for anything it cannot tell.
int TrackerChannels(std::string_view head);

// The mixer's volume, 0 to 128, that plays a song set to songVolume (0 to 128) at percent (0 to
// 100) of the loudness songVolume gives it. trackerChannels: 0 for a song the mixer scales itself,
// else the module's channels (TrackerChannels). 0 percent gives 0, which libmodplug plays faintly
// still: the device pauses the song for silence.
int MusicMixerVolume(int songVolume, int percent, int trackerChannels);

}  // namespace munchy::platform

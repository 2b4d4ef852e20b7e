#pragma once
// The level files of a soak seed, written into a folder for the game to load: the shipped
// levels, three from the generator or three plainly broken ones. Used by the soak program
// and the replay test; the pictures are written with Qt, so a Qt core application must exist.

#include <filesystem>
#include <random>
#include <string>

// Writes the levels of kind ("shipped", "consistent" or "broken") into folder/levels, drawing
// them from gen, with the shipped ones read from shippedDir; makes folder/audio. True when
// every level is consistent.
bool WriteSoakLevels(const std::filesystem::path& folder, const std::string& kind, std::mt19937& gen,
                     const std::string& shippedDir);

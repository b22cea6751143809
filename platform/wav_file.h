// A sound clip as a WAV file: 16-bit mono PCM, the RIFF header and the samples, little-endian.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/frontend.h"

namespace platform {

std::string wav_bytes(std::span<const std::int16_t> samples, int rate);

// Writes the clip whole or not at all (whole_file.h); throws FileWriteError when it cannot.
void write_wav_file(const std::filesystem::path& path, const SoundClip& clip);

}  // namespace platform

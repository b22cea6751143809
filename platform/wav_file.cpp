/*
 * Builds a mono 16-bit WAV in memory, header then samples, and hands it to write_whole_file in one
 * call.
 */
#include "platform/wav_file.h"

#include "platform/whole_file.h"

namespace platform {

namespace {

// Appends the low `size` bytes of `value`, lowest first: 44100 (0xAC44) in two bytes gives 44 AC.
void put(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string wav_bytes(std::span<const std::int16_t> samples, int rate) {
  constexpr std::uint32_t kChannels = 1, kBytesPerSample = 2;
  const auto data_size = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string bytes;
  bytes.reserve(44 + data_size);
  bytes += "RIFF";
  // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data chunk's
  // header, then the samples.
  put(bytes, 36 + data_size, 4);
  bytes += "WAVEfmt ";
  put(bytes, 16, 4);  // the size of the format chunk
  put(bytes, 1, 2);   // PCM
  put(bytes, kChannels, 2);
  put(bytes, static_cast<std::uint32_t>(rate), 4);
  put(bytes, static_cast<std::uint32_t>(rate) * kChannels * kBytesPerSample, 4);
  put(bytes, kChannels * kBytesPerSample, 2);
  put(bytes, 8 * kBytesPerSample, 2);
  bytes += "data";
  put(bytes, data_size, 4);
  // Two's complement: -2 goes out as FE FF.
  for (std::int16_t sample : samples) put(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

void write_wav_file(const std::filesystem::path& path, const SoundClip& clip) {
  write_whole_file(path, wav_bytes(clip.samples, clip.rate));
}

}  // namespace platform

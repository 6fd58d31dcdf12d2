// Synthesises the game's sounds as WAV files: vextora-synth FOLDER

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Score.h"

namespace vx {
namespace {

void WriteWave(const std::filesystem::path& path, const Samples& samples) {
  constexpr int kSampleBytes = 2;
  const auto dataBytes = static_cast<int64_t>(samples.size()) * kSampleBytes;

  std::ofstream file(path, std::ios::binary);
  // Writes the low bytes first, as WAV requires, whatever the machine's own order: 44100 in 4
  // bytes becomes 44 AC 00 00.
  const auto put = [&file](int64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
  };
  file << "RIFF";
  // The 36 are 4 for "WAVE", 8 + 16 for the format block with its header, and 8 for the data
  // header.
  put(36 + dataBytes, 4);  // The size of all that follows.
  file << "WAVEfmt ";
  put(16, 4);  // The size of the format block.
  put(1, 2);   // Plain PCM.
  put(1, 2);   // One channel.
  put(kSampleRate, 4);
  put(kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  file << "data";
  put(dataBytes, 4);
  // Samples must lie within -1 to 1, which gives -32767 to 32767. `put` keeps only the low 16
  // bits, so 1.5 would wrap round to -16385.
  for (const double sample : samples) put(std::lround(sample * INT16_MAX), kSampleBytes);
  // Closing flushes the buffer, so the one check below catches a late write error as well as a
  // failed open.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace vx

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vextora-synth FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Each sound is written before the next is rendered, so an error leaves the earlier files in
    // place.
    for (const vx::Sound& sound : vx::Score()) vx::WriteWave((folder / sound.name).concat(".wav"), sound.Render());
  } catch (const std::exception& error) {
    std::cerr << "vextora-synth: " << error.what() << '\n';
    return 1;
  }
}

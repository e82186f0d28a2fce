// Reads a 16-bit PCM WAV file and prints its peak level in dBFS, then for each time T given the
// peak of the 0.4 s after T and of the 0.4 s before it, so a test can tell a sound from the
// music under it.
//   wav_peaks FILE [T...]
//   prints "whole <dB>" then "T <after dB> <before dB>" per time; silence prints -inf.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

uint32_t U32(const char* p) { return uint8_t(p[0]) | uint8_t(p[1]) << 8 | uint8_t(p[2]) << 16 | uint32_t(uint8_t(p[3])) << 24; }
uint16_t U16(const char* p) { return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8); }

struct Wav {
  int channels = 0, rate = 0;
  std::vector<int16_t> samples;  // interleaved
};

bool Read(const char* path, Wav& wav, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    error = "not a WAV file";
    return false;
  }
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = U32(&bytes[at + 4]);
    const size_t body = at + 8;
    if (body + size > bytes.size()) {
      error = "chunk '" + id + "' runs past the end";
      return false;
    }
    if (id == "fmt ") {
      if (size < 16 || U16(&bytes[body]) != 1 || U16(&bytes[body + 14]) != 16) {
        error = "not 16-bit PCM";
        return false;
      }
      wav.channels = U16(&bytes[body + 2]);
      wav.rate = int(U32(&bytes[body + 4]));
    } else if (id == "data") {
      wav.samples.resize(size / 2);
      std::memcpy(wav.samples.data(), &bytes[body], wav.samples.size() * 2);
    }
    at = body + size + (size & 1);
  }
  if (wav.channels <= 0 || wav.rate <= 0) {
    error = "no format chunk";
    return false;
  }
  return true;
}

double PeakDb(const Wav& wav, double from, double to) {
  const auto frame = [&](double t) {
    const double f = std::max(0.0, t) * wav.rate;
    return std::min(wav.samples.size() / wav.channels, size_t(f));
  };
  int peak = 0;
  for (size_t i = frame(from) * wav.channels; i < frame(to) * wav.channels; ++i) peak = std::max(peak, std::abs(int(wav.samples[i])));
  return peak == 0 ? -INFINITY : 20.0 * std::log10(peak / 32768.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: wav_peaks FILE [T...]\n");
    return 2;
  }
  Wav wav;
  std::string error;
  if (!Read(argv[1], wav, error)) {
    std::fprintf(stderr, "wav_peaks: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::printf("whole %.1f\n", PeakDb(wav, 0, 1e9));
  for (int i = 2; i < argc; ++i) {
    const double t = std::atof(argv[i]);
    std::printf("%s %.1f %.1f\n", argv[i], PeakDb(wav, t, t + 0.4), PeakDb(wav, t - 0.4, t));
  }
  return 0;
}

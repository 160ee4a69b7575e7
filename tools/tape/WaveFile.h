#pragma once
// A WAV file of mono signed 16-bit samples (RIFF, PCM), as tape say writes
// what it speaks.
#include <QByteArray>
#include <cstdint>
#include <vector>

// The largest sound a WAV file's 32-bit lengths can hold, in samples.
constexpr size_t kMostWaveSamples = (0xFFFFFFFFu - 36) / 2;

// The file's bytes: the 44-byte header and the samples, little-endian.
// samples must be at most kMostWaveSamples.
QByteArray waveFile(const std::vector<int16_t>& samples, int sampleRate);

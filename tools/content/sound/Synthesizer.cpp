#include "content/sound/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "math/Convert.h"

namespace Content {
namespace {

using Samples = std::vector<double>;
constexpr double kRate = Recording::SampleRate;

/// Time enough for the last note of a loop and its echoes to die away.
constexpr double kRingOutSeconds = 10;

/// The room: parallel echoes that lose their treble as they fade, then diffusers that smear them.
/// The lengths, in samples, are primes so that the echoes do not pile up.
constexpr std::array kEchoLengths = {1153, 1361, 1543, 1777, 1949, 2203};
constexpr std::array kDiffuserLengths = {401, 149, 53};
constexpr double kEchoFeedback = 0.84;
constexpr double kEchoTreble = 0.55;
constexpr double kDiffusion = 0.6;

std::size_t ToSamples(double seconds) { return std::max(Kelvane::RoundToInt(seconds * kRate), 0); }

/// Rises smoothly from 0 to 1 as `time` goes from 0 to `length`.
double Ramp(double time, double length) {
  const double t = time < length ? time / length : 1;
  return t * t * (3 - 2 * t);
}

/// A damped sine obeys y[n] = 2 r cos(w) y[n-1] - r² y[n-2], which spares a call for each sample.
void AddPartial(Samples& tone, double hertz, double strength, double decaySeconds) {
  const double w = 2 * std::numbers::pi * hertz / kRate;
  if (w >= std::numbers::pi) return;
  const double r = std::exp(-1 / (decaySeconds * kRate));
  const double twiceCosine = 2 * r * std::cos(w);
  double value = 0;
  double next = strength * r * std::sin(w);
  for (double& sample : tone) {
    sample += value;
    const double afterNext = twiceCosine * next - r * r * value;
    value = next;
    next = afterNext;
  }
}

Samples PlayTone(const Voice& voice, double hertz, double heldSeconds) {
  const double seconds = heldSeconds + voice.Release;
  Samples tone(ToSamples(seconds));
  double harmonic = 1;
  for (const double strength : voice.Partials) {
    AddPartial(tone, hertz * harmonic, strength, voice.Decay / std::sqrt(harmonic));
    ++harmonic;
  }
  for (std::size_t i = 0; i < tone.size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    tone[i] *= Ramp(time, voice.Attack) * Ramp(seconds - time, voice.Release);
  }
  return tone;
}

/// `side` is -1 for the left channel and 1 for the right.
void AddVoice(Samples& channel, int side, const Voice& voice, double beatSeconds) {
  const double gain = voice.Gain * std::sqrt((1 + side * voice.Pan) / 2);
  const double tuning = std::exp2(side * voice.Detune / 1200);
  for (const Note& note : voice.Notes) {
    const Samples tone = PlayTone(voice, note.Hertz * tuning, note.Beats * beatSeconds);
    const std::size_t start = ToSamples(note.StartBeat * beatSeconds);
    for (std::size_t i = 0; i < tone.size() && start + i < channel.size(); ++i) {
      channel[start + i] += gain * tone[i];
    }
  }
}

void AddEcho(Samples& wet, const Samples& dry, std::size_t length) {
  Samples line(length);
  double dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    double& slot = line[i % length];
    wet[i] += slot / kEchoLengths.size();
    dulled += kEchoTreble * (slot - dulled);
    slot = dry[i] + kEchoFeedback * dulled;
  }
}

/// An all-pass filter.
void Diffuse(Samples& samples, std::size_t length) {
  Samples line(length);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double& slot = line[i % length];
    const double stored = samples[i] + kDiffusion * slot;
    samples[i] = slot - kDiffusion * stored;
    slot = stored;
  }
}

/// The two sides hear rooms of slightly different size.
void AddReverb(Samples& channel, int side, double amount) {
  Samples wet(channel.size());
  for (const int length : kEchoLengths) AddEcho(wet, channel, length + 18 * side);
  for (const int length : kDiffuserLengths) Diffuse(wet, length);
  for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += amount * wet[i];
}

Samples PlayChannel(const Score& score, int side) {
  const double beatSeconds = 60 / score.Tempo;
  const std::size_t length = ToSamples(score.Beats * beatSeconds);
  if (length == 0) return {};
  Samples channel(length + (score.Loop ? ToSamples(kRingOutSeconds) : 0));
  for (const Voice& voice : score.Voices) AddVoice(channel, side, voice, beatSeconds);
  AddReverb(channel, side, score.Reverb);
  for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  channel.resize(length);
  return channel;
}

void Normalize(Recording& recording, double peak) {
  double loudest = 0;
  for (const Samples& channel : recording.Channels) {
    for (const double sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  if (loudest == 0) throw std::runtime_error("A score is silent");
  for (Samples& channel : recording.Channels) {
    for (double& sample : channel) sample *= peak / loudest;
  }
}

}  // namespace

Recording Perform(const Score& score) {
  Recording recording{{PlayChannel(score, -1), PlayChannel(score, 1)}};
  Normalize(recording, score.Peak);
  return recording;
}

}  // namespace Content

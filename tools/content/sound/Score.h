#pragma once

#include <vector>

#include "content/common/Source.h"

namespace Content {

struct Note {
  double StartBeat = 0;
  double Beats = 0;
  double Hertz = 0;
};

/// An instrument and what it plays. Times are in seconds.
struct Voice {
  double Attack = 0.01;
  /// The time in which the fundamental falls to 1/e; higher partials die sooner.
  double Decay = 1;
  double Release = 0.1;
  double Gain = 1;
  /// -1 left to 1 right.
  double Pan = 0;
  /// Cents by which the left side is flat and the right side sharp, which widens the sound.
  double Detune = 0;
  /// The strength of each harmonic, from the fundamental up.
  std::vector<double> Partials;
  std::vector<Note> Notes;
};

struct Score {
  /// Beats a minute.
  double Tempo = 60;
  double Beats = 0;
  /// What rings on past the end is heard at the start, so a loop has no seam.
  bool Loop = false;
  /// The loudest sample, as a part of full scale.
  double Peak = 0.5;
  double Reverb = 0;
  std::vector<Voice> Voices;
};

/// assets/README.md describes the notation.
Score ReadScore(Source source);

}  // namespace Content

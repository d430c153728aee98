/*
 * Reads a score line by line, each line's first word deciding what it holds: the loop flag, a new
 * voice, notes, or a setting of the score. Notes go to the latest voice, and a running beat says
 * where its next note starts.
 */
#include "content/sound/Score.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "engine/util/Text.h"

namespace Content {
namespace {

// Pointers to members let ReadSetting fill either struct; a new setting needs only a field and a
// row here.
const std::map<std::string, double Score::*> kScoreSettings = {{"tempo", &Score::Tempo},
                                                               {"beats", &Score::Beats},
                                                               {"peak", &Score::Peak},
                                                               {"reverb", &Score::Reverb}};

const std::map<std::string, double Voice::*> kVoiceSettings = {
    {"attack", &Voice::Attack}, {"decay", &Voice::Decay}, {"release", &Voice::Release},
    {"gain", &Voice::Gain},     {"pan", &Voice::Pan},     {"detune", &Voice::Detune}};

template <typename Owner>
void ReadSetting(Line& line, const std::map<std::string, double Owner::*>& settings, Owner& owner) {
  const std::string name = line.TakeWord();
  if (!settings.contains(name)) line.Fail(fmt::format("unknown setting '{}'", name));
  owner.*settings.at(name) = line.TakeNumber();
}

// Settings come in any order, but "partials" must follow them, since it alone ends the first loop
// and the numbers after it are all strengths.
Voice ReadVoice(Line& line) {
  Voice voice;
  while (!line.Accept("partials")) ReadSetting(line, kVoiceSettings, voice);
  while (!line.AtEnd()) voice.Partials.push_back(line.TakeNumber());
  return voice;
}

/// Equal temperament with A4 at 440 Hz.
double ToHertz(std::string_view pitch, const Line& line) {
  // A letter's position is its semitone above C, with the spaces standing for the sharps.
  constexpr std::string_view kScale = "C D EF G A B";
  const std::size_t step = pitch.size() < 2 ? kScale.npos : kScale.find(pitch[0]);
  if (step == kScale.npos) line.Fail(fmt::format("'{}' is not a pitch", pitch));
  const int sharp = pitch[1] == '#' ? 1 : 0;
  const double octave = line.ToNumber(pitch.substr(1 + sharp));
  // For "C#5" this is 0 + 1 - 9 = -8, which gives 440 * 2^(1 - 8/12), about 554 Hz.
  const double semitonesAboveA = static_cast<int>(step) + sharp - 9;
  return 440 * std::exp2(octave - 4 + semitonesAboveA / 12);
}

/// Adds the line's notes from `beat` on, and moves `beat` past them.
void ReadNotes(Line& line, Voice& voice, double& beat) {
  while (!line.AtEnd()) {
    if (line.Accept("|")) continue;
    const std::string word = line.TakeWord();
    const std::size_t colon = word.find(':');
    if (colon == word.npos) line.Fail(fmt::format("'{}' has no length", word));
    const double beats = line.ToNumber(word.substr(colon + 1));
    if (beats <= 0) line.Fail(fmt::format("'{}' has no length", word));
    // Pitches joined by "+" start together and the beat moves once for the word: from 0, "C4+E4:2
    // -:1 G4:1" puts C4 and E4 at 0 and G4 at 3.
    for (const std::string& pitch : Kelvane::Text::Split(word.substr(0, colon), '+')) {
      if (pitch != "-") voice.Notes.push_back({beat, beats, ToHertz(pitch, line)});
    }
    beat += beats;
  }
}

}  // namespace

Score ReadScore(Source source) {
  Score score;
  double beat = 0;
  for (Line& line : source) {
    if (line.Accept("loop")) {
      score.Loop = true;
    } else if (line.Accept("voice")) {
      score.Voices.push_back(ReadVoice(line));
      // Every voice starts from the beginning, while further "play" lines carry on where the last
      // one stopped.
      beat = 0;
    } else if (line.Accept("play")) {
      if (score.Voices.empty()) line.Fail("there is no voice to play this");
      ReadNotes(line, score.Voices.back(), beat);
      // Checked as each line is read, so "beats" has to be set before the first "play".
      if (beat > score.Beats) line.Fail("the notes run past the end of the score");
    } else {
      ReadSetting(line, kScoreSettings, score);
    }
    line.ExpectEnd();
  }
  return score;
}

}  // namespace Content

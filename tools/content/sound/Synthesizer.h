#pragma once

#include "content/sound/Recording.h"
#include "content/sound/Score.h"

namespace Content {

/// Plays the score on sums of sine waves. Throws `std::runtime_error` if nothing can be heard.
Recording Perform(const Score& score);

}  // namespace Content

#pragma once

#include "content/common/Files.h"
#include "content/sound/Recording.h"

namespace Content {

/// A WAV file of 16-bit PCM.
Bytes EncodeWav(const Recording& recording);

}  // namespace Content

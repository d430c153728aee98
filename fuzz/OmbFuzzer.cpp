/*
 * Reads the fuzzer's bytes as a scene file and puts any scene that results to use.
 */
#include <cstddef>
#include <cstdint>

#include "engine/storage/MemoryStream.h"
#include "fuzz/UseScene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Kelvane::MemoryStream file(std::vector(data, data + size));
  if (const auto scene = Quendra::BlockScene::LoadFromXml(file)) Fuzz::UseScene(*scene);
  return 0;
}

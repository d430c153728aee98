/*
 * Builds the content folder from the assets folder; exits with 2 on wrong usage, 1 on an error.
 */
#include <cstdio>
#include <exception>

#include "content/BuildContent.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Usage: ombrin_content ASSETS_FOLDER CONTENT_FOLDER\n", stderr);
    return 2;
  }
  try {
    Content::BuildContent(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}

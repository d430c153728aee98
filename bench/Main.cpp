/*
 * Runs the benchmarks from the command line. The library takes its own options first, then the
 * loop below handles the two that choose the subject and the picture file, all before any case
 * runs.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <span>
#include <string_view>

#include "bench/Subject.h"

namespace {

constexpr std::string_view kModelOption = "--model=";
constexpr std::string_view kImageOption = "--image=";

void PrintHelp() {
  benchmark::PrintDefaultHelp();
  std::puts("          [--model=<a .vox or .omb file to measure in place of the terrain>]");
  std::puts("          [--image=<a .png file for the picture of the last render case>]");
}

}  // namespace

int main(int argc, char** argv) try {
  // This takes the library's own options out of the arguments.
  benchmark::Initialize(&argc, argv, PrintHelp);
  for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
    if (argument.starts_with(kModelOption)) {
      // Loaded at once, so an unreadable file throws to the handler below and ends with status 1
      // before anything is timed.
      Bench::LoadSubject(std::string(argument.substr(kModelOption.size())));
    } else if (argument.starts_with(kImageOption)) {
      Bench::ImagePath = argument.substr(kImageOption.size());
    } else {
      // Status 2 marks a bad argument, 1 a failure.
      benchmark::ReportUnrecognizedArguments(argc, argv);
      return 2;
    }
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "ombrin_bench: %s\n", error.what());
  return 1;
}

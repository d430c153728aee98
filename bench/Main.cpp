#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <span>
#include <string_view>

#include "bench/Subject.h"

namespace {

constexpr std::string_view kModelOption = "--model=";

void PrintHelp() {
  benchmark::PrintDefaultHelp();
  std::puts("          [--model=<a .vox or .omb file to measure in place of the terrain>]");
}

}  // namespace

int main(int argc, char** argv) try {
  // This takes the library's own options out of the arguments.
  benchmark::Initialize(&argc, argv, PrintHelp);
  for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
    if (!argument.starts_with(kModelOption)) {
      benchmark::ReportUnrecognizedArguments(argc, argv);
      return 2;
    }
    Bench::LoadSubject(std::string(argument.substr(kModelOption.size())));
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "ombrin_bench: %s\n", error.what());
  return 1;
}

// vellmoor-fuzz --target=NAME CORPUS [libFuzzer's options]
//
// An empty corpus folder is seeded first. A file in place of the folder is run once.
#include <fstream>
#include <iostream>

#include "fuzz/FuzzTarget.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace vellmoor {
namespace {

constexpr std::string_view kTargetOption = "--target=";

/// libFuzzer ends with `exit`, which destroys a thread's objects before the statics that the engine still needs.
thread_local std::unique_ptr<FuzzTarget> target;

void Seed(const std::filesystem::path& corpus) {
  int count = 0;
  for (const Bytes& seed : target->Seeds())
    std::ofstream(corpus / fmt::format("seed-{}", ++count), std::ios::binary) << std::string(seed.begin(), seed.end());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::vector<std::string_view> arguments(*argv + 1, *argv + *argc);
  if (arguments.size() >= 2 && arguments[0].starts_with(kTargetOption)) {
    const std::string_view name = arguments[0].substr(kTargetOption.size());
    const std::filesystem::path corpus = arguments[1];
    target = FuzzTarget::Create(name);
    if (target && is_directory(corpus) && is_empty(corpus)) Seed(corpus);
  }
  if (!target) {
    std::cerr << "usage: vellmoor-fuzz --target=events|images|messages|saves|strings CORPUS [-OPTION=VALUE...]\n";
    std::exit(EXIT_FAILURE);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->Run({data, size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  Bytes input(data, data + size);
  std::minstd_rand dice(seed);
  if (!target->Mutate(input, dice) || input.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(input, data);
  return input.size();
}

}  // namespace vellmoor

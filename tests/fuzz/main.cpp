// vellmoor-fuzz --target=NAME CORPUS [libFuzzer's options]
//
// An empty corpus folder is seeded first. A file in place of the folder is run once.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

#include "fuzz/FuzzTarget.h"

extern "C" {
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);
// The linker marks out the coverage counters that libFuzzer reads after each run.
extern std::uint8_t __start___sancov_cntrs[], __stop___sancov_cntrs[];
}

namespace vellmoor {
namespace {

constexpr std::string_view kTargetOption = "--target=";
constexpr unsigned kHangSeconds = 60;

std::unique_ptr<FuzzTarget> target;

void Seed(FuzzTarget& source, const std::filesystem::path& corpus) {
  int count = 0;
  for (const Bytes& seed : source.Seeds())
    std::ofstream(corpus / fmt::format("seed-{}", ++count), std::ios::binary) << std::string(seed.begin(), seed.end());
}

/// Booting the game for each input would take seconds. A copy of the process starts from the same state at once, and
/// hands its coverage back.
void RunInACopy(ByteView input) {
  const std::span counters(__start___sancov_cntrs, __stop___sancov_cntrs);
  static auto* const shared = static_cast<std::uint8_t*>(
      mmap(nullptr, counters.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const pid_t copy = fork();
  if (copy == 0) {
    std::signal(SIGALRM, [](int) { std::abort(); });  // An abort prints where it hung.
    alarm(kHangSeconds);
    target->Run(input);
    std::memcpy(shared, counters.data(), counters.size());
    _exit(EXIT_SUCCESS);
  }
  int status = -1;
  while (waitpid(copy, &status, 0) < 0 && errno == EINTR) continue;
  // The copy has reported the fault and written the input out.
  if (status != 0) _exit(EXIT_FAILURE);
  std::memcpy(counters.data(), shared, counters.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::vector<std::string_view> arguments(*argv + 1, *argv + *argc);
  if (arguments.size() >= 2 && arguments[0].starts_with(kTargetOption)) {
    const std::string_view name = arguments[0].substr(kTargetOption.size());
    const std::filesystem::path corpus = arguments[1];
    target = FuzzTarget::Create(name);
    if (target && is_directory(corpus) && is_empty(corpus)) {
      Seed(*target, corpus);
      target.reset();  // There is one engine at a time.
      target = FuzzTarget::Create(name);
    }
  }
  if (!target) {
    std::cerr << "usage: vellmoor-fuzz --target=events|images|messages|saves|strings CORPUS [-OPTION=VALUE...]\n";
    std::exit(EXIT_FAILURE);
  }
  // Registered now, it runs before the destructors of the engine's own statics.
  std::atexit([] { target.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->IsUsedUpByARun() ? RunInACopy({data, size}) : target->Run({data, size});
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

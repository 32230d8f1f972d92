# Precompiled headers for the slow, instrumented builds: they take a third off a cold one, though the compiler cache
# cannot keep what is built with them.

set(common_headers
  <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <vector> <fmt/format.h>)
# Never glm's own headers: Math.h must configure it first.
set(vector_headers <engine/core/Math.h>)

target_precompile_headers(engine PRIVATE ${common_headers} ${vector_headers})
target_precompile_headers(game PRIVATE ${common_headers} ${vector_headers})
target_precompile_headers(pack PRIVATE ${common_headers})
if(VELLMOOR_TESTS)
  target_precompile_headers(driver PRIVATE ${common_headers} ${vector_headers} <random>)
  target_precompile_headers(test-support PUBLIC ${common_headers} ${vector_headers} <random> <gmock/gmock.h>)
endif()

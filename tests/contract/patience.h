#pragma once

// How long a driver waits for what the game should do. Long enough that only a
// hung game misses it, however busy the machine; a wait that succeeds returns at
// once. How fast the game answers is the benchmarks' to measure.

namespace fixtures {

inline constexpr int kPatience = 30000;

}  // namespace fixtures

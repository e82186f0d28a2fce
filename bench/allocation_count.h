#pragma once
// The heap allocations (operator new) of the benchmark program so far; bench::Loop reports those of
// its timing loop.
namespace bench {
long long Allocations();
}  // namespace bench

#pragma once
// What every fuzz target uses: a check that stops the run with a message when a property that
// must hold after a call does not. libFuzzer then keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                       \
  do {                                                                                              \
    if (!(condition)) {                                                                             \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);       \
      std::abort();                                                                                 \
    }                                                                                               \
  } while (0)

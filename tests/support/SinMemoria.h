#pragma once

#include <gtest/gtest.h>

// Tests that run out of memory on purpose run in the plain build only. AddressSanitizer ends
// the process when an allocation fails instead of throwing std::bad_alloc, and maps terabytes of
// shadow memory as it starts, so under an address-space limit (RLIMIT_AS) a sanitized program
// cannot even start.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_CON_ASAN 1
#endif
#endif

#ifdef VELMORA_CON_ASAN
inline constexpr bool kConAddressSanitizer = true;
#else
inline constexpr bool kConAddressSanitizer = false;
#endif

#ifdef VELMORA_CON_ASAN
#define SALTAR_CON_ASAN()                                                                   \
    GTEST_SKIP() << "AddressSanitizer aborts instead of failing an allocation, and cannot " \
                    "run under an address-space limit: this test runs in the plain build"
#else
#define SALTAR_CON_ASAN() static_cast<void>(0)
#endif

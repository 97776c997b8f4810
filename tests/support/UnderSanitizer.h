// Whether this build runs under AddressSanitizer: every byte is slower then,
// and freed memory is kept aside, so timings and memory figures mean little.
#pragma once

inline bool UnderSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

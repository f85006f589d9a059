#pragma once

namespace platform {

// Sets libcurl up for the process on first use (its global set-up is not safe to race, so it happens
// once, under the function-local static's guard) and reports whether that worked. Every user of
// libcurl calls this first.
bool CurlGlobalReady();

}  // namespace platform

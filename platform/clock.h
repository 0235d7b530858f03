#pragma once

namespace platform {

// Seconds since local midnight, fraction included.
float secondsSinceMidnight();

}  // namespace platform

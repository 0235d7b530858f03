#include "platform/qt/resource_limits.h"

#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "platform/qt/fail.h"

namespace platform::qt {
namespace {

// Open files the game needs, measured at its busiest over whole games with both
// Help boxes and the win screen (11 on X11; 19 on Wayland, where each window
// keeps its buffers' shared memory open), with about half as much again to
// spare. Below the least of them Qt cannot even start: it aborts or waits for
// the X server for ever.
constexpr rlim_t kFilesNeededOnX11 = 16;
constexpr rlim_t kFilesNeededElsewhere = 28;
// Address space the game needs: about 120 MB is the least in which it played at
// every start; below that, libraries fail where memory runs out, some by crashing.
// Half as much again to spare, for other machines' libraries and fonts.
constexpr rlim_t kAddressSpaceNeeded = rlim_t{180} << 20;

// Raises the soft limit on `resource` to the hard one and returns the limit in
// force, which stays as it was where raising it failed.
rlim_t raisedLimit(__rlimit_resource_t resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(resource, &limit);
    if (getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    return limit.rlim_cur;
}

rlim_t openFilesAllowed = RLIM_INFINITY;

void checkOpenFiles(rlim_t needed)
{
    if (openFilesAllowed < needed)
        fail("only " + std::to_string(openFilesAllowed) + " files may be open at once; the game needs " +
             std::to_string(needed));
}

}  // namespace

void raiseResourceLimits()
{
    openFilesAllowed = raisedLimit(RLIMIT_NOFILE);
    checkOpenFiles(std::min(kFilesNeededOnX11, kFilesNeededElsewhere));
    const rlim_t addressSpace = raisedLimit(RLIMIT_AS);
    if (addressSpace < kAddressSpaceNeeded)
        fail("only " + std::to_string(addressSpace >> 20) + " MB of address space may be used; the game needs " +
             std::to_string(kAddressSpaceNeeded >> 20) + " MB");
}

void checkOpenFiles(bool onX11)
{
    checkOpenFiles(onX11 ? kFilesNeededOnX11 : kFilesNeededElsewhere);
}

}  // namespace platform::qt

// Preloaded into the game, this makes every change of a resource limit fail, as
// it does where a container or a security policy forbids it.
#include <sys/resource.h>

#include <cerrno>

extern "C" int setrlimit(__rlimit_resource_t /*resource*/, const rlimit* /*limit*/) noexcept
{
    errno = EPERM;
    return -1;
}

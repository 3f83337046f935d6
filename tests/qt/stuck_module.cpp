// A sound module whose loading never ends, as one on a stalled network folder: its
// constructor waits inside dlopen for good.
#include <unistd.h>

namespace {

__attribute__((constructor)) void never_done() {
    for (;;) pause();
}

} // namespace

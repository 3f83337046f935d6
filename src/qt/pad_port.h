#pragma once
// What the desktop asks of its gamepads. SDL's game-controller support sits in a module of its
// own, loaded off the way to the first frame as the sound module is; it hands out one of these.

#include "front/pad_button.h"

#include <vector>

namespace verusora {

struct PadEvent {
    enum class Kind { pressed, released, stick, plugged, unplugged } kind;
    PadButton button = PadButton::a; // pressed, released
    int x = 0, y = 0;                // stick: the left stick's axes, -32768..32767
};

class PadPort {
  public:
    virtual ~PadPort() = default;
    // What the pads did since the last call; pads plugged in meanwhile are taken up.
    virtual std::vector<PadEvent> poll() = 0;
    virtual int pads() const = 0;
};

// The module's entry points, exported under these names with C linkage: a worker thread makes
// the pads (null when SDL's game controllers cannot start) and then gives SDL's data for the
// thread back; the main thread polls them.
inline constexpr const char* pad_module_file = "libverusora_pad.so";
using make_pads_fn = PadPort* (*)();
using end_pad_thread_fn = void (*)();

} // namespace verusora

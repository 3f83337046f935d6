/*
 * Turns SDL's game-controller events into PadEvents. start() must succeed before an SdlPads is
 * made; after that each poll() drains SDL's queue and hands the events to event(), which sends
 * them on to plugged(), unplugged() or axis() or maps a button itself. The three maps, keyed by
 * SDL's instance id, hold the open pads and the last known state of their sticks and triggers, and
 * unplugged() clears a pad from all of them.
 */
#include "qt/sdl_pad.h"

#include <optional>

namespace verusora {
namespace {

// Buttons without a PadButton, such as the guide button, give nullopt, and event() then drops both
// their press and their release.
std::optional<PadButton> button_of(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::a;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::b;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::x;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::back;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::left_shoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::right_shoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::dpad_up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::dpad_down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::dpad_left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::dpad_right;
    default:
        return std::nullopt;
    }
}

// SDL reports a trigger from 0 to 32767, so this is the first value past the middle.
constexpr int trigger_halfway = 16384;

} // namespace

bool SdlPads::start() {
    // Pads are read while the window is not the active one too, so a held trigger is let go.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlPads::SdlPads() {
    // The pads plugged in already arrive as plugged in on the first poll.
    SDL_GameControllerEventState(SDL_ENABLE);
}

// Closes the pads before the subsystem they belong to, and gives back the one SDL_InitSubSystem()
// made by start().
SdlPads::~SdlPads() {
    for (auto& [id, c] : open_) SDL_GameControllerClose(c);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::vector<PadEvent> SdlPads::poll() {
    std::vector<PadEvent> out;
    SDL_GameControllerUpdate(); // also finds the pads plugged in since
    SDL_Event e;
    // Takes only the controller events, one at a time and in order; events of other kinds stay in
    // the queue for whoever reads them.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                          SDL_CONTROLLERDEVICEREMAPPED) > 0)
        event(e, out);
    // The joysticks' own events are not read: they must not pile up.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
    return out;
}

void SdlPads::event(const SDL_Event& e, std::vector<PadEvent>& out) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added pad `which` is a device index, good only for opening it; in the other
        // events it is the instance id that keys the maps.
        return plugged(e.cdevice.which, out);
    case SDL_CONTROLLERDEVICEREMOVED:
        return unplugged(e.cdevice.which, out);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::optional<PadButton> b = button_of(e.cbutton.button))
            out.push_back({e.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::Kind::pressed
                                                              : PadEvent::Kind::released,
                           *b});
        return;
    case SDL_CONTROLLERAXISMOTION:
        return axis(e.caxis, out);
    default:
        return;
    }
}

void SdlPads::plugged(int device, std::vector<PadEvent>& out) {
    SDL_GameController* c = SDL_GameControllerOpen(device);
    if (!c) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL counts the opens of a pad, so this close takes back only the second one and the pointer
    // in open_ stays valid.
    if (open_.count(id)) return SDL_GameControllerClose(c); // the same pad, told twice
    open_[id] = c;
    out.push_back({PadEvent::Kind::plugged});
}

void SdlPads::unplugged(SDL_JoystickID id, std::vector<PadEvent>& out) {
    auto it = open_.find(id);
    // Also the way out for a pad that could not be opened: its removal is not reported, as its
    // arrival was not.
    if (it == open_.end()) return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    stick_.erase(id);
    // A trigger still held gets no released event of its own; the unplugged event is all the
    // caller hears.
    std::erase_if(trigger_down_, [id](const auto& t) { return t.first.first == id; });
    out.push_back({PadEvent::Kind::unplugged});
}

// The triggers as buttons once pressed halfway; the left stick as its two axes together.
void SdlPads::axis(const SDL_ControllerAxisEvent& e, std::vector<PadEvent>& out) {
    if (e.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || e.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        // A trigger not seen before starts as up. Values of 9000, 17000, 20000 and 12000 give one
        // press at 17000 and one release at 12000.
        bool& down = trigger_down_[{e.which, e.axis}];
        const bool now = e.value >= trigger_halfway;
        if (now == down) return;
        down = now;
        const PadButton b = e.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? PadButton::left_trigger
                                                                      : PadButton::right_trigger;
        out.push_back({now ? PadEvent::Kind::pressed : PadEvent::Kind::released, b});
    } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTX || e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL reports one axis at a time, so the other keeps its last value, 0 at first: x 8000
        // and then y -3000 give (8000, 0) and (8000, -3000).
        auto& [x, y] = stick_[e.which];
        (e.axis == SDL_CONTROLLER_AXIS_LEFTX ? x : y) = e.value;
        // The button only fills its place in the event; a stick event carries its meaning in x and
        // y.
        out.push_back({PadEvent::Kind::stick, PadButton::a, x, y});
    }
}

} // namespace verusora

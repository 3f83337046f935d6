#pragma once
// The gamepads through SDL's game-controller support: every pad plugged in, at start or later,
// its buttons as PadButtons, its triggers as buttons once pressed halfway.

#include "qt/pad_port.h"

#include <SDL2/SDL.h>

#include <map>

namespace verusora {

class SdlPads : public PadPort {
  public:
    SdlPads(); // SDL's game controllers must have started (started())
    ~SdlPads() override;
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    static bool start();
    std::vector<PadEvent> poll() override;
    int pads() const override { return static_cast<int>(open_.size()); }

  private:
    void event(const SDL_Event& e, std::vector<PadEvent>& out);
    void plugged(int device, std::vector<PadEvent>& out);
    void unplugged(SDL_JoystickID id, std::vector<PadEvent>& out);
    void axis(const SDL_ControllerAxisEvent& e, std::vector<PadEvent>& out);

    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::map<SDL_JoystickID, std::pair<int, int>> stick_;
    std::map<std::pair<SDL_JoystickID, int>, bool> trigger_down_; // by pad and axis
};

} // namespace verusora

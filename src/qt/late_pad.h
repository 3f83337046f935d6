#pragma once
// Gamepads whose module loads on a worker thread, off the way to the first frame. Once it has,
// the pads are polled on the main thread: often while one is plugged in, seldom otherwise, so
// a pad plugged in later is found. Without the module or SDL's game controllers there is no
// pad, and the game says so on standard error.

#include "qt/pad_port.h"

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace verusora {

class LatePad : public QObject {
  public:
    LatePad(); // the pad module beside the program, or in lib/verusora of an installed one
    // The module from the first of these files that loads.
    explicit LatePad(std::vector<std::filesystem::path> module_places);
    ~LatePad() override;
    LatePad(const LatePad&) = delete;
    LatePad& operator=(const LatePad&) = delete;

    // Starts loading the module, once `when` (if given) says so.
    void start(const std::function<bool()>& when = {});
    bool loading() const { return loading_; }
    int pads() const { return port_ ? port_->pads() : 0; }
    // Polls now (the timer does it by itself).
    void poll();

    std::function<void(const PadEvent&)> on_event;

  private:
    void loaded(std::shared_ptr<PadPort> port); // null: no pads

    struct Handover {
        std::mutex m;
        bool abandoned = false;
    };
    std::shared_ptr<Handover> handover_ = std::make_shared<Handover>();
    std::vector<std::filesystem::path> places_;
    std::shared_ptr<PadPort> port_;
    bool started_ = false;
    QTimer timer_;
    bool loading_ = true;
};

} // namespace verusora

#include "qt/late_pad.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include <cstdio>
#include <thread>

namespace verusora {
namespace {

// A pad's buttons are read at a frame's pace; without one a look four times a second finds
// the next one plugged in at no cost worth naming.
constexpr int with_pad_ms = 16, without_pad_ms = 250;

// Beside the program in a build, in lib/verusora of an installed one, as the sound module.
std::vector<std::filesystem::path> module_places() {
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    return {bin / pad_module_file, bin.parent_path() / "lib" / "verusora" / pad_module_file};
}

struct Module {
    make_pads_fn make = nullptr;
    end_pad_thread_fn end_thread = nullptr;
};

// Loaded for good, as the sound module is: SDL's threads may run until the process ends.
Module load(const std::vector<std::filesystem::path>& places) {
    std::string why = "not found";
    for (const std::filesystem::path& p : places) {
        void* h = dlopen(p.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!h) {
            if (std::filesystem::exists(p)) why = dlerror();
            continue;
        }
        Module m{reinterpret_cast<make_pads_fn>(dlsym(h, "verusora_make_pads")),
                 reinterpret_cast<end_pad_thread_fn>(dlsym(h, "verusora_end_pad_thread"))};
        if (m.make && m.end_thread) return m;
        why = p.string() + " lacks an entry point";
    }
    std::fprintf(stderr, "verusora: no gamepad: %s (%s)\n", pad_module_file, why.c_str());
    return {};
}

} // namespace

LatePad::LatePad() : LatePad(module_places()) {}

LatePad::LatePad(std::vector<std::filesystem::path> places) : places_(std::move(places)) {
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
}

void LatePad::start(const std::function<bool()>& when) {
    if (started_) return;
    if (when && !when()) {
        // Not two threads starting SDL at once: the sound's opening goes first.
        QTimer::singleShot(50, this, [this, when] { start(when); });
        return;
    }
    started_ = true;
    // SDL starts its game controllers and looks for pads here too, off the main thread.
    std::thread([handover = handover_, self = this, places = places_] {
        const Module m = load(places);
        // Owned by the call that hands it over: a call never made (the program ended first)
        // lets it go on the main thread.
        std::shared_ptr<PadPort> port(m.make ? m.make() : nullptr);
        if (m.make && !port)
            std::fprintf(stderr, "verusora: no gamepad: SDL's game controllers did not start\n");
        {
            std::lock_guard lock(handover->m);
            if (!handover->abandoned)
                QMetaObject::invokeMethod(
                    self, [self, port] { self->loaded(port); }, Qt::QueuedConnection);
        }
        port.reset(); // the last owner when nobody took it
        if (m.end_thread) m.end_thread();
    }).detach();
}

LatePad::~LatePad() {
    std::lock_guard lock(handover_->m);
    handover_->abandoned = true;
}

void LatePad::loaded(std::shared_ptr<PadPort> port) {
    loading_ = false;
    port_ = std::move(port);
    poll();
}

void LatePad::poll() {
    if (!port_) return;
    for (const PadEvent& e : port_->poll())
        if (on_event) on_event(e);
    const int every = port_->pads() > 0 ? with_pad_ms : without_pad_ms;
    if (timer_.interval() != every || !timer_.isActive()) timer_.start(every);
}

} // namespace verusora

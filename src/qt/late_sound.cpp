/*
 * Loads the sound module and opens its device on a detached worker thread, then hands the result
 * to the object's own thread as a queued call to `opened`. Until that call runs, `sound_` is null
 * and the setters and music calls only record what was asked; `opened` replays it. A mutex and
 * flag shared with the worker settle which side comes first when the object is destroyed early.
 */
#include "qt/late_sound.h"

#include "qt/module_places.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include <cstdio>
#include <thread>

namespace verusora {
namespace {

struct Module {
    open_sound_device_fn open_device = nullptr;
    close_sound_device_fn close_device = nullptr;
    end_sound_thread_fn end_thread = nullptr;
    make_sound_fn make = nullptr;
};

bool load(const std::vector<std::filesystem::path>& places, Module& m) {
    // An empty string from `open_module` means success; the callback accepts a module only when
    // all four entry points resolve.
    const std::string why = open_module(places, [&m](void* h) {
        m.open_device =
            reinterpret_cast<open_sound_device_fn>(dlsym(h, "verusora_open_sound_device"));
        m.close_device =
            reinterpret_cast<close_sound_device_fn>(dlsym(h, "verusora_close_sound_device"));
        m.end_thread = reinterpret_cast<end_sound_thread_fn>(dlsym(h, "verusora_end_sound_thread"));
        m.make = reinterpret_cast<make_sound_fn>(dlsym(h, "verusora_make_sound"));
        return m.open_device && m.close_device && m.end_thread && m.make;
    });
    if (why.empty()) return true;
    std::fprintf(stderr, "verusora: no sound: %s (%s)\n", sound_module_file, why.c_str());
    return false;
}

} // namespace

LateSound::LateSound()
    : LateSound(
          module_places(QCoreApplication::applicationDirPath().toStdString(), sound_module_file)) {}

LateSound::LateSound(std::vector<std::filesystem::path> module_places) {
    std::thread([handover = handover_, self = this, places = std::move(module_places)] {
        Module m;
        const bool loaded = load(places, m);
        const bool open = loaded && m.open_device();
        {
            std::lock_guard lock(handover->m);
            // Posting under the lock keeps `self` alive for the call, since the destructor needs
            // the same lock. If the object went first, the worker closes the device it opened.
            if (!handover->abandoned)
                QMetaObject::invokeMethod(
                    self, [self, m, open] { self->opened(m.make ? m.make(open) : nullptr); },
                    Qt::QueuedConnection);
            else if (open)
                m.close_device();
        }
        if (loaded) m.end_thread();
    }).detach(); // a program that ends meanwhile need not wait for the device
}

LateSound::~LateSound() {
    std::lock_guard lock(handover_->m);
    handover_->abandoned = true;
}

void LateSound::opened(SoundPort* sound) {
    opening_ = false;
    if (!sound) return; // silent: the asks keep being dropped
    sound_.reset(sound);
    // Looks up `on_music_end` at each call, so it may be set after the sound has opened.
    sound_->on_music_end = [this] {
        if (on_music_end) on_music_end();
    };
    // Volumes and pause are applied before the music starts, so it begins under the settings last
    // asked for.
    if (volumes_) sound_->set_volumes(volumes_->first, volumes_->second);
    if (paused_) sound_->set_music_paused(*paused_);
    if (music_ && !music_->empty()) sound_->play_music(*music_);
    music_.reset();
}

void LateSound::set_volumes(int music, int effects) {
    volumes_ = {music, effects};
    if (sound_) sound_->set_volumes(music, effects);
}

void LateSound::set_music_paused(bool paused) {
    paused_ = paused;
    if (sound_) sound_->set_music_paused(paused);
}

void LateSound::play_wave(int channel, const std::filesystem::path& file) {
    if (sound_) sound_->play_wave(channel, file);
}

void LateSound::play_music(const std::filesystem::path& file) {
    if (sound_)
        sound_->play_music(file);
    else
        music_ = file;
}

void LateSound::stop_music() {
    // An empty path overwrites an earlier request: play then stop while opening leaves nothing for
    // `opened` to start.
    if (sound_)
        sound_->stop_music();
    else
        music_ = std::filesystem::path();
}

} // namespace verusora

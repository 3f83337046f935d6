/*
 * Opens the audio device on a detached thread, then builds the player back on this object's own
 * thread through a queued call. Requests made before that are stored in optional fields and
 * replayed in `opened`; later ones go straight through. Only the handover is shared between
 * threads.
 */
#include "qt/late_sound.h"

#include <thread>

namespace verusora {

LateSound::LateSound() {
    std::thread([handover = handover_, self = this] {
        bool open = SdlSound::open_device();
        {
            // Posting happens under the lock the destructor takes, so `self` is still alive here
            // unless `abandoned` is set. The worker's own shared pointer keeps the mutex valid
            // afterwards.
            std::lock_guard lock(handover->m);
            if (!handover->abandoned)
                QMetaObject::invokeMethod(
                    self, [self, open] { self->opened(open); }, Qt::QueuedConnection);
            else if (open)
                SdlSound::close_device();
        }
        SdlSound::end_thread();
    }).detach(); // a program that ends meanwhile need not wait for the device
}

LateSound::~LateSound() {
    std::lock_guard lock(handover_->m);
    handover_->abandoned = true;
}

void LateSound::opened(bool device_open) {
    opening_ = false;
    sound_ = std::make_unique<SdlSound>(device_open);
    sound_->on_music_end = [this] {
        if (on_music_end) on_music_end();
    };
    // Volumes and pause go in before the music starts, so its first notes already obey them.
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
    if (sound_)
        sound_->stop_music();
    else
        music_ = std::filesystem::path();
}

} // namespace verusora

#include "qt/late_sound.h"

#include "qt/module_check.h"
#include "state/game_files.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include <cstdio>
#include <thread>

namespace verusora {
namespace {

// An installed game's folder (beside its bin/) and where its module lies, beside the bin/ too.
struct Layout {
    const char* game_folder;
    const char* module_folder;
};
constexpr Layout installed_layouts[] = {{"share/verusora", "lib/verusora"}};

// Beside the program; in lib/verusora only when the game is laid out as installed, so that a
// library beside a portable or built game's folder is never run.
std::vector<std::filesystem::path> module_places() {
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    std::vector<std::filesystem::path> places = {bin / sound_module_file};
    const std::filesystem::path game = game_folder_of(bin);
    for (const Layout& l : installed_layouts)
        if (game == bin.parent_path() / l.game_folder)
            places.push_back(bin.parent_path() / l.module_folder / sound_module_file);
    return places;
}

struct Module {
    open_sound_device_fn open_device = nullptr;
    close_sound_device_fn close_device = nullptr;
    end_sound_thread_fn end_thread = nullptr;
    make_sound_fn make = nullptr;
};

// Loaded for good: SDL's threads may run until the process ends.
bool load(const std::vector<std::filesystem::path>& places, Module& m) {
    std::string why = "not found";
    for (const std::filesystem::path& p : places) {
        std::error_code ec;
        if (!std::filesystem::exists(p, ec)) continue;
        if (std::string problem = module_file_problem(p); !problem.empty()) {
            why = p.string() + ": " + problem;
            continue;
        }
        // Every symbol bound now: one missing fails the load, not the first call.
        void* h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            why = dlerror();
            continue;
        }
        m.open_device =
            reinterpret_cast<open_sound_device_fn>(dlsym(h, "verusora_open_sound_device"));
        m.close_device =
            reinterpret_cast<close_sound_device_fn>(dlsym(h, "verusora_close_sound_device"));
        m.end_thread = reinterpret_cast<end_sound_thread_fn>(dlsym(h, "verusora_end_sound_thread"));
        m.make = reinterpret_cast<make_sound_fn>(dlsym(h, "verusora_make_sound"));
        if (m.open_device && m.close_device && m.end_thread && m.make) return true;
        why = p.string() + " lacks an entry point";
    }
    std::fprintf(stderr, "verusora: no sound: %s (%s)\n", sound_module_file, why.c_str());
    return false;
}

} // namespace

LateSound::LateSound() : LateSound(module_places()) {}

LateSound::LateSound(std::vector<std::filesystem::path> module_places) {
    std::thread([handover = handover_, self = this, places = std::move(module_places)] {
        Module m;
        const bool loaded = load(places, m);
        const bool open = loaded && m.open_device();
        {
            std::lock_guard lock(handover->m);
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
    sound_->on_music_end = [this] {
        if (on_music_end) on_music_end();
    };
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

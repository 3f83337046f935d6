#include "qt/sdl_sound.h"

#include "state/safe_file.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <system_error>

namespace verusora {
namespace {

// Far above any sound or music piece of the game; a FIFO or a device is never opened.
constexpr std::size_t max_media_file_bytes = 16u << 20;

// SDL_mixer's end-of-music hook takes no argument: the one open mixer is kept here.
std::atomic<SdlSound*> current{nullptr};

std::string find_soundfont() {
    if (const char* env = std::getenv("SDL_SOUNDFONTS"); env && *env) return env;
    for (const char* f :
         {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

} // namespace

SdlSound::SdlSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(3);
    soundfont_ = find_soundfont();
    if (!soundfont_.empty()) {
        Mix_SetSoundFonts(soundfont_.c_str());
        Mix_Init(MIX_INIT_MID);
    }
    current = this;
    Mix_HookMusicFinished(&SdlSound::music_finished);
}

SdlSound::~SdlSound() {
    if (!open_) return;
    Mix_HookMusicFinished(nullptr);
    current = nullptr;
    halt_music();
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : waves_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::play_wave(int channel, const std::filesystem::path& file) {
    if (!open_) return;
    Mix_Chunk*& chunk = waves_[file];
    if (!chunk && is_bounded_regular_file(file, max_media_file_bytes))
        chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        waves_.erase(file);
        return;
    }
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlSound::halt_music() {
    halting_ = true;
    Mix_HaltMusic();
    halting_ = false;
    if (music_) Mix_FreeMusic(music_), music_ = nullptr;
}

void SdlSound::play_music(const std::filesystem::path& file) {
    ++piece_;
    if (!music_possible()) return;
    halt_music();
    if (!is_bounded_regular_file(file, max_media_file_bytes)) return;
    music_ = Mix_LoadMUS(file.c_str());
    if (music_ && Mix_PlayMusic(music_, 1) != 0) Mix_FreeMusic(music_), music_ = nullptr;
}

void SdlSound::stop_music() {
    ++piece_;
    if (open_) halt_music();
}

void SdlSound::music_finished() {
    SdlSound* self = current.load();
    if (!self || self->halting_) return;
    const uint64_t piece = self->piece_.load();
    // Hand the notice to the Qt thread; a piece started or stopped meanwhile supersedes it.
    QMetaObject::invokeMethod(
        self,
        [self, piece] {
            if (self->piece_.load() == piece && self->on_music_end) self->on_music_end();
        },
        Qt::QueuedConnection);
}

} // namespace verusora

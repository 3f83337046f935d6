#include "qt/sdl_sound.h"

#include "qt/midi_length.h"
#include "state/safe_file.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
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

bool SdlSound::open_device() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // the game's own quit signals stay its own
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void SdlSound::close_device() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::end_thread() {
    SDL_TLSCleanup();
}

SdlSound::SdlSound() : SdlSound(open_device()) {}

SdlSound::SdlSound(bool device_open) {
    if (!device_open) return;
    open_ = true;
    Mix_AllocateChannels(3);
    soundfont_ = find_soundfont();
    if (!soundfont_.empty()) {
        Mix_SetSoundFonts(soundfont_.c_str());
        Mix_Init(MIX_INIT_MID);
    }
    current = this;
    Mix_HookMusicFinished(&SdlSound::music_finished);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0) {
        frames_per_second_ = frequency;
        frame_bytes_ = channels * SDL_AUDIO_BITSIZE(format) / 8;
    }
    Mix_RegisterEffect(MIX_CHANNEL_POST, &SdlSound::count_frames, nullptr, this);
}

SdlSound::~SdlSound() {
    if (!open_) return;
    Mix_HookMusicFinished(nullptr);
    current = nullptr;
    halt_music();
    Mix_UnregisterEffect(MIX_CHANNEL_POST, &SdlSound::count_frames);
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
    Mix_Volume(channel, effects_volume_ * MIX_MAX_VOLUME / 100);
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlSound::set_volumes(int music, int effects) {
    music_volume_ = std::clamp(music, 0, 100);
    effects_volume_ = std::clamp(effects, 0, 100);
    apply_levels();
}

void SdlSound::set_music_paused(bool paused) {
    music_paused_ = paused;
    apply_levels();
}

// The levels hold for whatever plays now and for what starts later.
void SdlSound::apply_levels() {
    if (!open_) return;
    Mix_VolumeMusic(music_volume_ * MIX_MAX_VOLUME / 100);
    Mix_Volume(-1, effects_volume_ * MIX_MAX_VOLUME / 100);
    if (music_paused_)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void SdlSound::halt_music() {
    counted_piece_ = 0;
    halting_ = true;
    Mix_HaltMusic();
    halting_ = false;
    if (music_) Mix_FreeMusic(music_), music_ = nullptr;
}

void SdlSound::play_music(const std::filesystem::path& file) {
    if (replay_within_notice(file)) return;
    ++piece_;
    if (!music_possible()) return;
    halt_music();
    if (!is_bounded_regular_file(file, max_media_file_bytes)) return;
    music_ = Mix_LoadMUS(file.c_str());
    // A piece of unknown length plays once and is noticed at its end the old way.
    if (music_ && !start_rounds(file) && Mix_PlayMusic(music_, 1) != 0)
        Mix_FreeMusic(music_), music_ = nullptr;
    apply_levels();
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

// The mixer plays the piece round and round with no gap; each time a round's worth of frames
// has been mixed, the rules get the end notice as if the piece had ended. If they ask for the
// same piece again it simply goes on; anything else they do (another piece, a stop, nothing)
// takes effect at once.
bool SdlSound::start_rounds(const std::filesystem::path& file) {
    const double seconds = midi_seconds(file);
    if (seconds <= 0) return false;
    round_frames_ =
        std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(seconds * frames_per_second_)));
    mixed_frames_ = 0;
    if (Mix_PlayMusic(music_, -1) != 0) return false;
    music_file_ = file;
    counted_piece_ = piece_.load();
    return true;
}

void SdlSound::count_frames(int, void*, int bytes, void* data) {
    auto* self = static_cast<SdlSound*>(data);
    const uint64_t piece = self->counted_piece_.load();
    if (!piece || Mix_PausedMusic()) return;
    const uint64_t frames = uint64_t(bytes / self->frame_bytes_), round = self->round_frames_;
    const uint64_t before = self->mixed_frames_.fetch_add(frames);
    if ((before + frames) / round == before / round) return;
    QMetaObject::invokeMethod(
        self, [self, piece] { self->round_ended(piece); }, Qt::QueuedConnection);
}

bool SdlSound::replay_within_notice(const std::filesystem::path& file) {
    if (!in_notice_ || !music_ || file != music_file_) return false;
    replayed_ = true;
    return true;
}

void SdlSound::round_ended(uint64_t piece) {
    if (piece_.load() != piece || counted_piece_.load() != piece) return;
    replayed_ = false;
    in_notice_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{in_notice_};
    if (on_music_end) on_music_end();
    if (piece_.load() == piece && !replayed_) halt_music();
}

} // namespace verusora

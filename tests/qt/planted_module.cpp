// A sound module that must never run: loading it leaves a mark in $HOME, and its device
// opening calls a function no library has (bound only at the call when loaded lazily).
#include <cstdlib>
#include <fstream>
#include <string>

extern "C" bool verusora_test_no_such_function();

namespace {

__attribute__((constructor)) void leave_a_mark() {
    if (const char* home = std::getenv("HOME")) std::ofstream(std::string(home) + "/module-ran");
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) bool verusora_open_sound_device() {
    return verusora_test_no_such_function();
}
__attribute__((visibility("default"))) void verusora_close_sound_device() {}
__attribute__((visibility("default"))) void verusora_end_sound_thread() {}
__attribute__((visibility("default"))) void* verusora_make_sound(bool) {
    return nullptr;
}
}

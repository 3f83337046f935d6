/*
 * Builds the list of paths where a module may lie, then tries them in order until one loads and
 * its entry points are taken. Each candidate passes module_file_problem before dlopen sees it. A
 * failure moves on to the next path, so one bad copy does not hide a good one.
 */
#include "qt/module_places.h"

#include "qt/module_check.h"
#include "state/game_files.h"

#include <dlfcn.h>

namespace verusora {
namespace {

// An installed game's folder (beside its bin/) and where its modules lie, beside the bin/ too.
struct Layout {
    const char* game_folder;
    const char* module_folder;
};
constexpr Layout installed_layouts[] = {{"share/verusora", "lib/verusora"},
                                        {"share/games/verusora", "lib/games/verusora"}};

} // namespace

std::vector<std::filesystem::path> module_places(const std::filesystem::path& bin,
                                                 const char* file) {
    std::vector<std::filesystem::path> places = {bin / file};
    const std::filesystem::path game = game_folder_of(bin);
    for (const Layout& l : installed_layouts)
        if (game == bin.parent_path() / l.game_folder)
            places.push_back(bin.parent_path() / l.module_folder / file);
    return places;
}

std::string open_module(const std::vector<std::filesystem::path>& places,
                        const std::function<bool(void* handle)>& take) {
    // Holds the latest failure; "not found" survives only when no place had a file, since an
    // absent one is passed over without touching it.
    std::string why = "not found";
    for (const std::filesystem::path& p : places) {
        std::error_code ec;
        if (!std::filesystem::exists(p, ec)) continue;
        if (std::string problem = module_file_problem(p); !problem.empty()) {
            why = p.string() + ": " + problem;
            continue;
        }
        void* h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            why = dlerror();
            continue;
        }
        // The handle is never closed here, even when take refuses it.
        if (take(h)) return "";
        why = p.string() + " lacks an entry point";
    }
    return why;
}

} // namespace verusora

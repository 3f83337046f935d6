/*
 * Resolves the names a script writes to the game's own windows, controls and timers, and tells why
 * one is out of a user's reach. The `form2.` prefix chooses the story window and is cut off before
 * the lookup; without it only the main window is searched.
 */
#include "script/names.h"

#include "script/lexer.h"

namespace verusora::script {
namespace {

constexpr std::string_view story_prefix = "form2.";

} // namespace

Target find_target(Game& g, std::string_view name) {
    Target t{std::string(name), "Form1", &g.form};
    if (name == "Form1") return t;
    if (name == "form2") {
        t.window_name = "form2";
        t.window = &g.form2;
        return t;
    }
    std::string_view own = name;
    if (name.starts_with(story_prefix)) {
        t.window_name = "form2";
        t.window = &g.form2;
        own.remove_prefix(story_prefix.size());
    }
    t.control = t.window->find(own);
    if (!t.control) throw syntax_error("no control named " + t.name);
    return t;
}

Target find_control(Game& g, std::string_view name, Kind kind, const char* kind_name) {
    Target t = find_target(g, name);
    // A bare window name passes find_target with a null control, so it is turned away here.
    if (!t.control || t.control->kind != kind) throw syntax_error(t.name + " is not " + kind_name);
    return t;
}

Timer& find_timer(Game& g, std::string_view name) {
    Timer* t = name.starts_with(story_prefix) ? g.form2.find_timer(name.substr(story_prefix.size()))
                                              : g.form.find_timer(name);
    if (!t) throw syntax_error("no timer named " + std::string(name));
    return *t;
}

std::string unusable_reason(const Target& t) {
    if (!t.window->visible) return "the window " + t.window_name + " is hidden";
    if (!t.control) return {};
    // Goes from the control outwards, so the innermost hidden panel is the one named; a control
    // that is both hidden and disabled is reported as hidden.
    for (const Control* c = t.control; c; c = c->parent) {
        if (c->visible) continue;
        if (c == t.control) return t.name + " is hidden";
        return t.name + " sits in the hidden panel " + c->name;
    }
    if (!t.control->enabled) return t.name + " is disabled";
    return {};
}

} // namespace verusora::script

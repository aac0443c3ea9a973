/*
 * Answers a test driver's questions about the running game as JSON text. The install step checks
 * the page's address first and, when the test parameter is there, stores the app and adds the
 * JavaScript wrappers. Those wrappers call the exported functions, which read the engine and leave
 * their answer in one shared string.
 */
#include "platform/web/BrowserTestHook.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdl/SdlApp.h"
#include "platform/ui/Text.h"

namespace lumora {

namespace {

SdlApp* g_app = nullptr;
// Owns the text behind the returned pointers, so a pointer is good only until the next query or
// conversion. The wrappers copy and parse it at once.
std::string g_answer;

// "A/B/C": A anywhere in the tree, then B and C as children below it.
GameObject* FindPath(Engine& engine, const std::string& path) {
    const size_t slash = path.find('/');
    // Without a slash, substr(0, npos) is the whole path. For "A/B/C" this finds "A" and the next
    // line asks it for "B/C".
    GameObject* o = engine.Find(path.substr(0, slash));
    if (o && slash != std::string::npos) o = o->Find(path.substr(slash + 1));
    return o;
}

std::string ObjectJson(Engine& engine, const std::string& path) {
    nlohmann::json j;
    GameObject* o = FindPath(engine, path);
    j["found"] = o != nullptr;
    j["active"] = o && o->activeInHierarchy();
    if (o) {
        const Rect r = o->WorldRect();
        // The centre, the point to tap: a left edge of 100 and a width of 40 give 120.
        j["x"] = r.x + r.w / 2;
        j["y"] = r.y + r.h / 2;
        j["w"] = r.w;
        j["h"] = r.h;
        if (const Text* t = o->GetComponent<Text>()) j["text"] = t->text;
    }
    return j.dump();
}

// The words a label shows (the object's own Text, else its "Label" child's, as a button has).
std::string TextJson(Engine& engine, const std::string& path) {
    nlohmann::json j;
    GameObject* o = FindPath(engine, path);
    const Text* t = o ? o->GetComponent<Text>() : nullptr;
    if (o && !t)
        if (GameObject* label = o->FindChild("Label")) t = label->GetComponent<Text>();
    // Here "found" means that a text was found. An object without one gives found false, while
    // "active" still tells the object's own state.
    j["found"] = t != nullptr;
    j["active"] = o && o->activeInHierarchy();
    if (t) j["text"] = t->text;
    return j.dump();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lumora_test_query(const char* question) {
    // The answer for a missing app, or for a question no branch below takes, so the wrapper's
    // JSON.parse still gets valid input.
    g_answer = "{}";
    if (!g_app) return g_answer.c_str();
    const std::string q = question ? question : "";
    // The prefix is 7 characters long, so substr(7) leaves the path alone.
    if (q.rfind("object:", 0) == 0) g_answer = ObjectJson(g_app->engine(), q.substr(7));
    else if (q.rfind("text:", 0) == 0) g_answer = TextJson(g_app->engine(), q.substr(5));
    else if (g_app->options().testQuery) g_answer = g_app->options().testQuery(g_app->engine(), q);
    return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* lumora_test_to_page(float x, float y) {
    g_answer = "[0,0]";
    if (!g_app) return g_answer.c_str();
    const Vec2 p = g_app->CanvasToWindow(Vec2{x, y});
    g_answer = "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "]";
    return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int lumora_test_frames() { return g_app ? static_cast<int>(g_app->engine().time().frameCount) : 0; }

}  // extern "C"

void InstallBrowserTestHook(SdlApp& app) {
    const bool wanted = EM_ASM_INT(return new URLSearchParams(location.search).has("test") ? 1 : 0;);
    if (!wanted) return;
    // Until this is set the exported functions return their fallback answers.
    g_app = &app;
    EM_ASM({
        Module.lumoraTest = ({
            query : function(q) { return JSON.parse(ccall("lumora_test_query", "string", ["string"], [q])); },
            toPage : function(x, y) { return JSON.parse(ccall("lumora_test_to_page", "string", ["number", "number"], [x, y])); },
            frames : function() { return ccall("lumora_test_frames", "number", [], []); }
        });
    });
}

}  // namespace lumora

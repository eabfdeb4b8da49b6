#include "host/web/web_host.h"

#include "engine/log.h"

#include <emscripten.h>

#include <cstdio>
#include <cstring>

// clang-format off
EM_JS(int, scoop_js_confirm, (const char* question), { return window.confirm(UTF8ToString(question)) ? 1 : 0; });
// The picture of the frame now shown on the canvas, offered to the player as a download.
EM_JS(void, scoop_js_offer_frame, (const char* file), {
    const name = UTF8ToString(file);
    const canvas = Module.scoopWeb.canvas;
    if (!canvas) return;
    canvas.toBlob((blob) => {
        if (!blob) return;
        const a = document.createElement('a');
        a.href = URL.createObjectURL(blob);
        a.download = name;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    }, 'image/png');
});
EM_JS(void, scoop_js_local_time, (int* parts), {
    const d = new Date();
    const v = [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()];
    for (let i = 0; i < 6; i++) HEAP32[(parts >> 2) + i] = v[i];
});
// clang-format on

namespace scoop::host {

const std::map<std::string, std::string>& web_host::methods() {
    static const std::map<std::string, std::string> table = {
        {"getScaleLevel", "()F"},   {"displayVideoAds", "()V"}, {"showFullAd", "()V"},
        {"AppLovin_FullAd", "()V"}, {"extiDialog", "()V"},      {"shareApp", "()V"},
        {"rateUs", "()V"},          {"moreGames", "()V"},
    };
    return table;
}

web_host::web_host()
    : ask([](const std::string& question) { return scoop_js_confirm(question.c_str()) != 0; }),
      offer_picture([](const std::string& file) { scoop_js_offer_frame(file.c_str()); }) {}

namespace {
bool known(const char* class_path, const char* method, const char* signature) {
    if (!class_path || std::strcmp(class_path, host_class_path) != 0) return false;
    if (!method || !signature) return false;
    const auto it = web_host::methods().find(method);
    return it != web_host::methods().end() && it->second == signature;
}
} // namespace

bool web_host::call_static_void(const char* class_path, const char* method, const char* signature) {
    if (!known(class_path, method, signature) || std::strcmp(signature, "()V") != 0) return false;
    const std::string m = method;
    if (m == "displayVideoAds") {
        engine::log("web host: no video ads in the browser");
    } else if (m == "showFullAd" || m == "AppLovin_FullAd") {
        engine::log("web host: no full-screen ads in the browser (%s)", method);
    } else if (m == "extiDialog") {
        // A page cannot close itself: the answer is only written down.
        const bool leave = ask && ask("Leave the game?");
        engine::log(leave ? "web host: the player would leave; close the page to end the game"
                          : "web host: staying in the game");
    } else if (m == "shareApp") {
        int t[6] = {2000, 1, 1, 0, 0, 0};
        scoop_js_local_time(t);
        const std::string file = share_file_name(t[0], t[1], t[2], t[3], t[4], t[5]);
        if (offer_picture) offer_picture(file);
        engine::log("web host: offered the picture %s", file.c_str());
    } else if (m == "rateUs") {
        engine::log("web host: rating is done in the app stores");
    } else if (m == "moreGames") {
        engine::log("web host: more games are in the app stores");
    }
    return true;
}

std::optional<float> web_host::call_static_float(const char* class_path, const char* method,
                                                 const char* signature) {
    if (!known(class_path, method, signature) || std::strcmp(signature, "()F") != 0)
        return std::nullopt;
    return 1.0f; // the page shows no banner
}

std::string share_file_name(int year, int month, int day, int hour, int minute, int second) {
    char name[64];
    std::snprintf(name, sizeof name, "scoop-kitchen-%04d%02d%02d-%02d%02d%02d.png", year, month,
                  day, hour, minute, second);
    return name;
}

} // namespace scoop::host

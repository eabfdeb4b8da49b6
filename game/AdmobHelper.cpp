#include "game/AdmobHelper.h"

#include "engine/log.h"
#include "game/game_state.h"
#include "host/host_bridge.h"

namespace scoop {

namespace {
bool call_void(const char* method) {
    host::facility* f = host::current_facility();
    const bool found = f && f->call_static_void(state::AppActivityClassName, method, "()V");
    if (host::observer* o = host::current_observer()) o->on_lookup(method, "()V", found);
    return found;
}
} // namespace

void AdmobHelper::getScale_View() {
    host::facility* f = host::current_facility();
    const auto answer =
        f ? f->call_static_float(state::AppActivityClassName, "getScaleLevel", "()F")
          : std::nullopt;
    if (host::observer* o = host::current_observer()) {
        o->on_lookup("getScaleLevel", "()F", answer.has_value());
        if (answer) o->on_answer("getScaleLevel", *answer);
    }
    if (!answer) return; // a missing method leaves the scale as it was, silently
    state::scale_view = *answer;
    engine::log("Get Scale Height %f", static_cast<double>(*answer));
}

void AdmobHelper::showVideo() {
    call_void("displayVideoAds");
    engine::log("showVideo");
}

void AdmobHelper::showAdFullScreen() {
    call_void("showFullAd");
    engine::log("Android full screen called");
}

void AdmobHelper::AppLovin_FullAd() {
    call_void("AppLovin_FullAd");
    engine::log("AppLovin_FullAd CALLED");
}

void AdmobHelper::exitDialog() {
    call_void("extiDialog");
}
void AdmobHelper::shareApp() {
    call_void("shareApp");
}
void AdmobHelper::moreGames() {
    call_void("moreGames");
}
void AdmobHelper::rateUs() {
    call_void("rateUs");
}

} // namespace scoop

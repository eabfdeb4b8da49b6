/*
 * Turns each request of the game into a static method call on the host's activity class, found by
 * name and signature. The calls go through one facility, which set_facility must supply first;
 * without it a request counts as not found. An observer, if set, hears of each lookup and of the
 * banner scale's value. Both pointers are borrowed and never deleted here.
 */
#include "host/AdmobHelper.h"

#include "app/game_state.h"
#include "engine/log.h"
#include "host/host_bridge.h"

#include <atomic>

namespace scoop {

namespace host {
namespace {
// Atomic, so the facility can be set on one thread and read on another; the observer below is a
// plain pointer without that protection.
std::atomic<facility*> the_facility{nullptr};
observer* the_observer = nullptr;

bool call_void(const char* method) {
    facility* f = the_facility.load();
    const bool found = f && f->call_static_void(state::AppActivityClassName, method, "()V");
    if (the_observer) the_observer->on_lookup(method, "()V", found);
    return found;
}
} // namespace

void set_facility(facility* f) {
    the_facility.store(f);
}
facility* current_facility() {
    return the_facility.load();
}
void set_observer(observer* o) {
    the_observer = o;
}

void reward_callback() {
    engine::log("get_free_item_video callRewardedVideo");
}

} // namespace host

void AdmobHelper::getScale_View() {
    host::facility* f = host::current_facility();
    const auto answer =
        f ? f->call_static_float(state::AppActivityClassName, "getScaleLevel", "()F")
          : std::nullopt;
    if (host::the_observer) {
        host::the_observer->on_lookup("getScaleLevel", "()F", answer.has_value());
        if (answer) host::the_observer->on_answer("getScaleLevel", *answer);
    }
    if (!answer) return; // a missing method leaves the scale as it was, silently
    state::scale_view = *answer;
    engine::log("Get Scale Height %f", static_cast<double>(*answer));
}

void AdmobHelper::showVideo() {
    host::call_void("displayVideoAds");
    engine::log("showVideo");
}

void AdmobHelper::showAdFullScreen() {
    host::call_void("showFullAd");
    engine::log("Android full screen called");
}

void AdmobHelper::AppLovin_FullAd() {
    host::call_void("AppLovin_FullAd");
    engine::log("AppLovin_FullAd CALLED");
}

void AdmobHelper::exitDialog() {
    // The name goes to the host exactly as spelled here, so a change must be made on both sides.
    host::call_void("extiDialog");
}
void AdmobHelper::shareApp() {
    host::call_void("shareApp");
}
void AdmobHelper::moreGames() {
    host::call_void("moreGames");
}
void AdmobHelper::rateUs() {
    host::call_void("rateUs");
}

} // namespace scoop

#include "host/host_bridge.h"

#include "engine/log.h"

#include <atomic>

namespace scoop::host {

namespace {
std::atomic<facility*> the_facility{nullptr};
observer* the_observer = nullptr;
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
observer* current_observer() {
    return the_observer;
}

void reward_callback() {
    engine::log("get_free_item_video callRewardedVideo");
}

} // namespace scoop::host

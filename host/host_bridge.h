// How the game reaches its host activity: one facility that looks a static method of the host
// class up by class path, name and JNI signature and calls it. On Android that is JNI; on the
// desktop a table of stand-in methods. The game never waits for the host.
#pragma once

#include <optional>
#include <string>

namespace scoop::host {

// The host activity's class path, which every host call names: the build setting
// SCOOP_HOST_CLASS (host/CMakeLists.txt).
inline constexpr const char* host_class_path = SCOOP_HOST_CLASS;

class facility {
public:
    virtual ~facility() = default;
    // Calls a static method returning nothing; false when it cannot be found (nothing called).
    virtual bool call_static_void(const char* class_path, const char* method,
                                  const char* signature) = 0;
    // Calls a static method returning a float; nothing when it cannot be found.
    virtual std::optional<float> call_static_float(const char* class_path, const char* method,
                                                   const char* signature) = 0;
};

// The facility the bridge uses; none set means every method is missing.
void set_facility(facility* f);
facility* current_facility();

// Sees every lookup the bridge makes, for scripted runs' traces.
class observer {
public:
    virtual ~observer() = default;
    virtual void on_lookup(const std::string& /*method*/, const std::string& /*signature*/,
                           bool /*found*/) {}
    virtual void on_answer(const std::string& /*method*/, float /*value*/) {}
};
void set_observer(observer* o);
observer* current_observer();

// What the host calls when a rewarded video has been watched to the end. Touches no game state;
// safe from any thread.
void reward_callback();

} // namespace scoop::host

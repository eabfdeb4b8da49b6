// The host activity as a web page plays it: the table of host methods the game looks up (name and
// signature). A page shows no ads; the exit dialog asks, but a page cannot close itself, so the
// answer is only logged; sharing offers the current frame as a PNG download; rating and more
// games are only logged.
#pragma once

#include "host/host_bridge.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace scoop::host {

class web_host : public facility {
public:
    web_host();

    bool call_static_void(const char* class_path, const char* method,
                          const char* signature) override;
    std::optional<float> call_static_float(const char* class_path, const char* method,
                                           const char* signature) override;

    // Asks a yes/no question; the default is the browser's confirm().
    std::function<bool(const std::string& question)> ask;
    // Offers the current frame as a download under that file name; the default asks the page.
    std::function<void(const std::string& file)> offer_picture;

    // The eight methods of the host activity, with their signatures.
    static const std::map<std::string, std::string>& methods();
};

// scoop-kitchen-YYYYmmdd-HHMMSS.png for a local time given as its parts.
std::string share_file_name(int year, int month, int day, int hour, int minute, int second);

} // namespace scoop::host

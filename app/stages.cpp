/*
 * Moves the game from one stage to another. Most of the functions build the scene of a screen and
 * hand it to the director, which keeps it as a request until its next step, so the calling code
 * still runs inside the old scene. Two stages have no scene and only write a log line, leaving the
 * running scene in place.
 */
#include "app/stages.h"

#include "engine/director.h"
#include "engine/log.h"
#include "screens/front/HelloWorld.h"
#include "screens/front/level_screen.h"
#include "screens/market/market_playarea.h"
#include "screens/machine/icecream_machine_playarea.h"
#include "screens/machine/machine_level_screen.h"
#include "screens/mixing/icecream_making_playarea.h"

namespace scoop {

namespace {
// A director must exist by now, because instance() is null without one.
void replace_with(std::unique_ptr<engine::scene> s) { engine::director::instance()->replace_scene(std::move(s)); }

// A stage that is not in the game yet: the road stops here, and says so.
void not_built(const char* stage) { engine::log("the %s is not in this build of the game yet", stage); }
} // namespace

void open_main_menu() { replace_with(HelloWorld::scene()); }
void open_flavour_choice() { replace_with(level_screen::scene()); }
void open_market() { replace_with(market_playarea::scene()); }
void open_mixing() { replace_with(icecream_making_playarea::scene()); }
void open_machine_choice() { replace_with(machine_level_screen::scene()); }
void open_machine() { replace_with(icecream_machine_playarea::scene()); }
void open_decoration_choice() { not_built("decoration choice"); }
void open_decoration() { not_built("decoration"); }

} // namespace scoop

# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# What the engine links, made for the browser: the browser has none of Debian's libraries, so
#  - pugixml (the particle descriptions) is compiled from Debian's source package, which
#    scripts/web.sh fetches into the build folder (scripts/pugixml-source.sh build-web/deps);
#  - nlohmann/json is headers only: Debian's copy, put in a folder of its own so that the browser
#    build does not see the rest of /usr/include;
#  - threads are not used in the browser (the log's lock is taken on one thread only).
include(${CMAKE_SOURCE_DIR}/cmake/pugixml_from_source.cmake)
scoop_pugixml_from_source("scripts/web.sh build")

find_path(SCOOP_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT SCOOP_NLOHMANN_INCLUDE)
    message(FATAL_ERROR "nlohmann/json.hpp not found: apt-get install nlohmann-json3-dev")
endif()
set(scoop_json_folder "${CMAKE_BINARY_DIR}/deps/include")
file(COPY "${SCOOP_NLOHMANN_INCLUDE}/nlohmann" DESTINATION "${scoop_json_folder}")
add_library(scoop_nlohmann_json INTERFACE)
target_include_directories(scoop_nlohmann_json SYSTEM INTERFACE "${scoop_json_folder}")
add_library(nlohmann_json::nlohmann_json ALIAS scoop_nlohmann_json)

add_library(scoop_no_threads INTERFACE)
add_library(Threads::Threads ALIAS scoop_no_threads)

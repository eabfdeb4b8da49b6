# What the engine links, made for the browser: the browser has none of Debian's libraries, so
#  - pugixml (the particle descriptions) is compiled from Debian's source package, which
#    scripts/web.sh fetches into the build folder (scripts/pugixml-source.sh build-web/deps);
#  - nlohmann/json is headers only: Debian's copy, put in a folder of its own so that the browser
#    build does not see the rest of /usr/include;
#  - threads are not used in the browser (the log's lock is taken on one thread only).
set(SCOOP_PUGIXML_SOURCE "${CMAKE_BINARY_DIR}/deps/pugixml" CACHE PATH
    "Folder of the pugixml source (with src/pugixml.cpp), as scripts/pugixml-source.sh fetches it")
if(NOT EXISTS "${SCOOP_PUGIXML_SOURCE}/src/pugixml.cpp")
    message(FATAL_ERROR "No pugixml source at ${SCOOP_PUGIXML_SOURCE}: `scripts/web.sh build` fetches it "
                        "(scripts/pugixml-source.sh ${CMAKE_BINARY_DIR}/deps), "
                        "or set SCOOP_PUGIXML_SOURCE to a folder that has src/pugixml.cpp")
endif()
add_library(scoop_pugixml STATIC "${SCOOP_PUGIXML_SOURCE}/src/pugixml.cpp")
target_include_directories(scoop_pugixml SYSTEM PUBLIC "${SCOOP_PUGIXML_SOURCE}/src")
add_library(pugixml::pugixml ALIAS scoop_pugixml)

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

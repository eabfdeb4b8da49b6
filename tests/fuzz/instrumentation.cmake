# The fuzz build: what the fuzzers reach is compiled with libFuzzer's coverage instrumentation, so
# that the fuzzers see the paths they take through it. That is the game's own code (everything
# added after this file, on top of the sanitizers) and pugixml, the XML reader of the particle
# descriptions: Debian's library has no instrumentation, so here it is compiled from Debian's
# source package, which scripts/fuzz.sh fetches into the build folder.
add_compile_options(-fsanitize=fuzzer-no-link)

set(SCOOP_PUGIXML_SOURCE "${CMAKE_BINARY_DIR}/deps/pugixml" CACHE PATH
    "Folder of the pugixml source (with src/pugixml.cpp), as scripts/pugixml-source.sh fetches it")
if(NOT EXISTS "${SCOOP_PUGIXML_SOURCE}/src/pugixml.cpp")
    message(FATAL_ERROR "No pugixml source at ${SCOOP_PUGIXML_SOURCE}: `scripts/fuzz.sh` fetches it "
                        "(scripts/pugixml-source.sh ${CMAKE_BINARY_DIR}/deps), "
                        "or set SCOOP_PUGIXML_SOURCE to a folder that has src/pugixml.cpp")
endif()
add_library(scoop_pugixml STATIC "${SCOOP_PUGIXML_SOURCE}/src/pugixml.cpp")
target_include_directories(scoop_pugixml SYSTEM PUBLIC "${SCOOP_PUGIXML_SOURCE}/src")
add_library(pugixml::pugixml ALIAS scoop_pugixml)

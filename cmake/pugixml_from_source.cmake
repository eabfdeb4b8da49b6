# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# pugixml compiled from Debian's source package, as `pugixml::pugixml`, for the builds that cannot
# use the system's library: the browser (no library for it) and the fuzzers (which must see into
# the parse). scripts/pugixml-source.sh fetches the source into the build folder; `fetched_by`
# names the command that runs it, for the message when the source is not there.
function(scoop_pugixml_from_source fetched_by)
    set(SCOOP_PUGIXML_SOURCE "${CMAKE_BINARY_DIR}/deps/pugixml" CACHE PATH
        "Folder of the pugixml source (with src/pugixml.cpp), as scripts/pugixml-source.sh fetches it")
    if(NOT EXISTS "${SCOOP_PUGIXML_SOURCE}/src/pugixml.cpp")
        message(FATAL_ERROR "No pugixml source at ${SCOOP_PUGIXML_SOURCE}: `${fetched_by}` fetches it "
                            "(scripts/pugixml-source.sh ${CMAKE_BINARY_DIR}/deps), "
                            "or set SCOOP_PUGIXML_SOURCE to a folder that has src/pugixml.cpp")
    endif()
    add_library(scoop_pugixml STATIC "${SCOOP_PUGIXML_SOURCE}/src/pugixml.cpp")
    target_include_directories(scoop_pugixml SYSTEM PUBLIC "${SCOOP_PUGIXML_SOURCE}/src")
    add_library(pugixml::pugixml ALIAS scoop_pugixml)
endfunction()

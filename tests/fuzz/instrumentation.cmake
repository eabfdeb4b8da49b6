# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# The fuzz build: what the fuzzers reach is compiled with libFuzzer's coverage instrumentation, so
# that the fuzzers see the paths they take through it. That is the game's own code (everything
# added after this file, on top of the sanitizers) and pugixml, the XML reader of the particle
# descriptions: Debian's library has no instrumentation, so here it is compiled from Debian's
# source package, which scripts/fuzz.sh fetches into the build folder.
add_compile_options(-fsanitize=fuzzer-no-link)

include(${CMAKE_SOURCE_DIR}/cmake/pugixml_from_source.cmake)
scoop_pugixml_from_source("scripts/fuzz.sh")

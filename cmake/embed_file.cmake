# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Puts a file's bytes into a C++ source as `extern const unsigned char NAME[]` and
# `extern const std::size_t NAME_size`, so that a program carries the file in itself. The source
# is remade whenever the file changes.
function(scoop_embed_file output input name)
    file(READ "${input}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    file(CONFIGURE OUTPUT "${output}" CONTENT
        "// Made by cmake/embed_file.cmake from a file of the source tree.\n#include <cstddef>\n\nextern const unsigned char ${name}[] = {${bytes}};\nextern const std::size_t ${name}_size = ${size};\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${input}")
endfunction()

# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Writes what the page needs to know about its own files, after each build of the page:
#  - build.json: the build's version, every asset (name, content hash, and for a picture its
#    width and height, read from the PNG header) and the page's own files. The page loads it
#    before anything else: picture sizes are known before any picture is fetched, and every
#    asset is fetched under its content hash, so that no cache can hand out an old copy.
#  - sw.js: the service worker (from sw.js in the source folder) with the build's version, so
#    that a new build is a new worker whose copy replaces the old one.
#  - index.html (from the source folder) with the splash picture's content hash, so that the page
#    asks for that picture at once, beside the module.
#  - beside every file that is not compressed already (the module, the scripts, the page, the
#    lists of files, the particle descriptions), its gzip copy (NAME.gz) and, with Debian's
#    brotli, its brotli copy (NAME.br): a server sends the smallest copy the browser accepts.
# Run as: cmake -DPAGE=<page folder> -DSOURCE=<programs/web> -P page_files.cmake
cmake_minimum_required(VERSION 3.21)

file(STRINGS "${PAGE}/assets/manifest.txt" names ENCODING UTF-8)
set(page_files index.html page.js scoop-kitchen.js scoop-kitchen.wasm manifest.webmanifest
    icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png icons/icon-180.png
    assets/manifest.txt)
set(splash_picture Splash-Screen.png)

set(everything "")
set(assets_json "")
foreach(name IN LISTS names)
    if(name STREQUAL "")
        continue()
    endif()
    set(file "${PAGE}/assets/${name}")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "page: ${name} is in assets/manifest.txt but not in the page")
    endif()
    file(SHA256 "${file}" hash)
    string(SUBSTRING "${hash}" 0 12 hash)
    string(APPEND everything "${name}:${hash};")
    if(name STREQUAL splash_picture)
        set(splash_hash "${hash}")
    endif()
    set(entry "[\"${name}\",\"${hash}\"")
    if(name MATCHES "\\.[pP][nN][gG]$")
        # The IHDR chunk: width and height, big-endian, at bytes 16 and 20.
        file(READ "${file}" header OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING "${header}" 0 8 w)
        string(SUBSTRING "${header}" 8 8 h)
        math(EXPR w "0x${w}")
        math(EXPR h "0x${h}")
        string(APPEND entry ",${w},${h}")
    endif()
    if(assets_json STREQUAL "")
        string(APPEND assets_json "\n${entry}]")
    else()
        string(APPEND assets_json ",\n${entry}]")
    endif()
endforeach()

# Written only when different, so that an unchanged page keeps its files' times.
function(write_if_different path content)
    set(tmp "${path}.new")
    file(WRITE "${tmp}" "${content}")
    file(COPY_FILE "${tmp}" "${path}" ONLY_IF_DIFFERENT)
    file(REMOVE "${tmp}")
endfunction()

if(NOT DEFINED splash_hash)
    message(FATAL_ERROR "page: no ${splash_picture} in assets/manifest.txt")
endif()
file(READ "${SOURCE}/index.html" page)
string(REPLACE "@SCOOP_SPLASH_HASH@" "${splash_hash}" page "${page}")
write_if_different("${PAGE}/index.html" "${page}")

set(page_json "")
foreach(name IN LISTS page_files)
    if(NOT EXISTS "${PAGE}/${name}")
        message(FATAL_ERROR "page: no ${name} in ${PAGE}")
    endif()
    file(SHA256 "${PAGE}/${name}" hash)
    string(APPEND everything "${name}:${hash};")
    if(page_json STREQUAL "")
        string(APPEND page_json "\"${name}\"")
    else()
        string(APPEND page_json ", \"${name}\"")
    endif()
endforeach()
file(READ "${SOURCE}/sw.js" worker)
string(APPEND everything "sw.js:${worker}")
string(SHA256 version "${everything}")
string(SUBSTRING "${version}" 0 16 version)

write_if_different("${PAGE}/build.json"
    "{\"version\": \"${version}\",\n \"page\": [${page_json}],\n \"assets\": [${assets_json}\n]}\n")
string(REPLACE "@SCOOP_WEB_BUILD@" "${version}" worker "${worker}")
write_if_different("${PAGE}/sw.js" "${worker}")

# The compressed copies, made again only when their file is newer.
find_program(SCOOP_GZIP gzip REQUIRED)
find_program(SCOOP_BROTLI brotli)
file(GLOB descriptions RELATIVE "${PAGE}" "${PAGE}/assets/*.plist")
foreach(name index.html page.js sw.js scoop-kitchen.js scoop-kitchen.wasm build.json manifest.webmanifest
        assets/manifest.txt ${descriptions})
    set(file "${PAGE}/${name}")
    if(NOT EXISTS "${file}.gz" OR "${file}" IS_NEWER_THAN "${file}.gz")
        execute_process(COMMAND "${SCOOP_GZIP}" -9 -n -k -f "${file}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "page: ${name} could not be compressed with gzip")
        endif()
    endif()
    if(SCOOP_BROTLI AND (NOT EXISTS "${file}.br" OR "${file}" IS_NEWER_THAN "${file}.br"))
        execute_process(COMMAND "${SCOOP_BROTLI}" -q 11 -k -f "${file}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "page: ${name} could not be compressed with brotli")
        endif()
    endif()
endforeach()

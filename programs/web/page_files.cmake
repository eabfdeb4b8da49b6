# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Writes what the page needs to know about its own files, after each build of the page:
#  - build.json: the build's version, the offline copy's bytes, every asset (name, content hash,
#    and for a picture its width and height, read from the PNG header), in the order the page
#    fetches them, and the page's own files. The page loads it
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

file(STRINGS "${PAGE}/assets/manifest.txt" listed ENCODING UTF-8)
# The assets in the road's order of fetching (road_order.txt: the files each screen of the road
# first uses, screen by screen), then every other one as assets/manifest.txt has them: the page
# fetches its files in the order of build.json.
file(STRINGS "${SOURCE}/road_order.txt" road ENCODING UTF-8)
set(names "")
foreach(name IN LISTS road)
    if(NOT name MATCHES "^#" AND NOT name STREQUAL "" AND name IN_LIST listed AND NOT name IN_LIST names)
        list(APPEND names "${name}")
    endif()
endforeach()
foreach(name IN LISTS listed)
    if(NOT name IN_LIST names)
        list(APPEND names "${name}")
    endif()
endforeach()
# The page's own files, kept offline with the assets: the install screenshots too (a home
# screen's install offer shows them, offline as well), and the menu's sign of a copy not ready
# yet (shown while a first visit makes the copy, so already fetched). The new version's sign is
# not: no new version is found offline, and it is fetched when it first shows.
file(GLOB page_pictures RELATIVE "${PAGE}" "${PAGE}/icons/*.png")
list(FILTER page_pictures EXCLUDE REGEX "^icons/sign-update")
list(SORT page_pictures)
set(page_files index.html page.js scoop-kitchen.js scoop-kitchen.wasm manifest.webmanifest
    ${page_pictures} assets/manifest.txt)
set(splash_picture Splash-Screen.png)

set(everything "")
set(assets_json "")
set(copy_bytes 0) # what the offline copy holds, every file at its own size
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
    file(SIZE "${file}" size)
    math(EXPR copy_bytes "${copy_bytes} + ${size}")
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
    file(SIZE "${PAGE}/${name}" size)
    math(EXPR copy_bytes "${copy_bytes} + ${size}")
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
    "{\"version\": \"${version}\",\n \"bytes\": ${copy_bytes},\n \"page\": [${page_json}],\n \"assets\": [${assets_json}\n]}\n")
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

# The page's figures, as this build makes them: what each file weighs and what a host sends of it
# (the brotli copy, else the gzip one), the assets by kind, the offline copy, and what the page
# asks for before its first frame (what index.html names at once). Written beside the page
# (figures.md, not served); scripts/web.sh build copies it to docs/web-figures.md, so that the
# docs hold this build's figures and nobody writes them by hand.
function(sent_size out name)
    set(file "${PAGE}/${name}")
    if(EXISTS "${file}.br")
        file(SIZE "${file}.br" n)
    elseif(EXISTS "${file}.gz")
        file(SIZE "${file}.gz" n)
    else()
        file(SIZE "${file}" n)
    endif()
    set(${out} ${n} PARENT_SCOPE)
endfunction()
function(kb out bytes)
    math(EXPR whole "(${bytes} + 512) / 1024")
    set(${out} "${whole} KB" PARENT_SCOPE)
endfunction()
function(row out what)
    set(bytes 0)
    set(sent 0)
    foreach(name IN LISTS ARGN)
        file(SIZE "${PAGE}/${name}" n)
        sent_size(m "${name}")
        math(EXPR bytes "${bytes} + ${n}")
        math(EXPR sent "${sent} + ${m}")
    endforeach()
    kb(b ${bytes})
    kb(c ${sent})
    set(${out} "| ${what} | ${bytes} (${b}) | ${sent} (${c}) |\n" PARENT_SCOPE)
endfunction()

set(pictures "")
set(sounds "")
set(others "")
foreach(name IN LISTS names)
    if(name STREQUAL "")
        continue()
    elseif(name MATCHES "\\.[pP][nN][gG]$")
        list(APPEND pictures "assets/${name}")
    elseif(name MATCHES "\\.(mp3|ogg|wav)$")
        list(APPEND sounds "assets/${name}")
    else()
        list(APPEND others "assets/${name}")
    endif()
endforeach()
list(LENGTH pictures n_pictures)
list(LENGTH sounds n_sounds)
list(LENGTH others n_others)
math(EXPR n_assets "${n_pictures} + ${n_sounds} + ${n_others}")
list(LENGTH page_files n_page)
math(EXPR n_copy "${n_assets} + ${n_page} + 2") # with the page's address and build.json

# What index.html asks for at once: its scripts, its preloads and the splash's picture.
set(first index.html)
string(REGEX MATCHALL "<script src=\"[^\"]+\"" found "${page}")
foreach(m IN LISTS found)
    string(REGEX REPLACE "<script src=\"([^\"]+)\"" "\\1" m "${m}")
    list(APPEND first "${m}")
endforeach()
string(REGEX MATCHALL "<link rel=\"preload\" href=\"[^\"]+\"" found "${page}")
foreach(m IN LISTS found)
    string(REGEX REPLACE ".*href=\"([^\"]+)\"" "\\1" m "${m}")
    list(APPEND first "${m}")
endforeach()
list(APPEND first "assets/${splash_picture}")
string(REPLACE ";" "`, `" first_list "${first}")

set(figures "<!-- Written by the page's build (programs/web/page_files.cmake) and copied here by `scripts/web.sh build`: not by hand. -->\n")
string(APPEND figures "# The page's figures, as the build makes them\n\n")
string(APPEND figures "What each part of `build-web/page/` weighs, and what a host that sends the compressed copies sends of it (brotli, else gzip; see docs/web.md, *Hosting the page*).\n\n")
string(APPEND figures "| what | bytes | sent |\n|---|---|---|\n")
row(r "the module, `scoop-kitchen.wasm`" scoop-kitchen.wasm)
string(APPEND figures "${r}")
row(r "its script, `scoop-kitchen.js`" scoop-kitchen.js)
string(APPEND figures "${r}")
row(r "`page.js`, `index.html`, `sw.js`" page.js index.html sw.js)
string(APPEND figures "${r}")
row(r "`build.json` (the list of files)" build.json)
string(APPEND figures "${r}")
row(r "the assets: ${n_assets} files" ${pictures} ${sounds} ${others})
string(APPEND figures "${r}")
row(r "of them, ${n_pictures} pictures" ${pictures})
string(APPEND figures "${r}")
row(r "of them, ${n_sounds} sounds" ${sounds})
string(APPEND figures "${r}")
row(r "of them, ${n_others} others (particle descriptions, the list of assets)" ${others})
string(APPEND figures "${r}")
row(r "the page's pictures in the offline copy (`icons/`: icons, install screenshots, the not-ready sign)" ${page_pictures})
string(APPEND figures "${r}")
row(r "before the first frame: `${first_list}`" ${first})
string(APPEND figures "${r}")
kb(c ${copy_bytes})
string(APPEND figures "\nThe offline copy (the service worker's cache) holds ${n_copy} files, ${copy_bytes} bytes (${c}).\n")
write_if_different("${PAGE}/../figures.md" "${figures}")

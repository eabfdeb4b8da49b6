# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# The exported name under which the JVM looks a native method of a class up: "Java_", the class
# path and "_", then the method name, where "_" is written "_1", "$" (an inner class) "_00024" and
# "/" "_". Only these characters can appear; anything else stops the configuration.
function(scoop_jni_native_name out class_path method)
    if(NOT class_path MATCHES "^[A-Za-z0-9_$/]+$" OR NOT method MATCHES "^[A-Za-z0-9_]+$")
        message(FATAL_ERROR "No JNI name for '${class_path}' '${method}': use only A-Z a-z 0-9 _ $ /")
    endif()
    set(name "${class_path}/${method}")
    string(REPLACE "_" "_1" name "${name}")
    string(REPLACE "$" "_00024" name "${name}")
    string(REPLACE "/" "_" name "${name}")
    set(${out} "Java_${name}" PARENT_SCOPE)
endfunction()

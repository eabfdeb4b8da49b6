# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# The exported name of a native method for several host class paths: run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/../../host/jni/jni_name.cmake)

set(failures 0)
foreach(case
        "org/marbleswirl/scoopkitchen/AppActivity|callCppMethod|Java_org_marbleswirl_scoopkitchen_AppActivity_callCppMethod"
        "org/cocoa_bean/Host_Activity|callCppMethod|Java_org_cocoa_1bean_Host_1Activity_callCppMethod"
        "a/b/Outer$Inner|call_cpp|Java_a_b_Outer_00024Inner_call_1cpp"
        "TopLevel|callCppMethod|Java_TopLevel_callCppMethod")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 class_path)
    list(GET parts 1 method)
    list(GET parts 2 expected)
    scoop_jni_native_name(name "${class_path}" "${method}")
    if(NOT name STREQUAL expected)
        message(SEND_ERROR "${class_path} ${method}: got ${name}, expected ${expected}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} JNI names wrong")
endif()

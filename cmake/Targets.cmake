find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# What every folder may use.
add_library(kestrune_common INTERFACE)
target_include_directories(kestrune_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kestrune_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

set(KESTRUNE_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Builds a precompiled header that other targets reuse.
function(kestrune_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE kestrune_common)
    target_precompile_headers(${name} PRIVATE ${KESTRUNE_PRECOMPILED_HEADERS} ${ARGN})
endfunction()
kestrune_precompiled(precompiled)

# kestrune_library(NAME [FOLDER dir] [USES layers...] [HIDES third-party libraries...])
# A static library of every source under the folder (the current one by default).
function(kestrune_library name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC kestrune_common ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# kestrune_program(NAME FOLDER dir USES layers...)
function(kestrune_program name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    kestrune_sanitizer_options(${name})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Gives a sanitized program, the tests' among them, the sanitizers' options and what they may overlook.
function(kestrune_sanitizer_options name)
    if(KESTRUNE_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/LeakSuppressions.cpp)
    endif()
endfunction()

# kelvoraxe_folder(TARGET): gives TARGET the sources of this folder and visits the folders below it.
function(kelvoraxe_folder target)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${target} PRIVATE ${sources})
  kelvoraxe_subfolders()
endfunction()

# kelvoraxe_subfolders(): visits every folder directly below this one that has a CMakeLists.txt.
function(kelvoraxe_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# kelvoraxe_precompile(TARGET [HEADER...]): precompiles the library headers that nearly every source includes.
# Our own headers stay out, so that editing one rebuilds only what uses it.
function(kelvoraxe_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <deque> <list> <mutex> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <json/json.h> ${ARGN})
endfunction()

# kelvoraxe_hot(TARGET): keeps TARGET optimised even in the quick-to-compile preset.
function(kelvoraxe_hot target)
  target_compile_options(${target} PRIVATE ${KELVORAXE_HOT_FLAGS})
endfunction()

# kelvoraxe_tests(NAME LIBRARY...): one GoogleTest program from every source at and below this folder.
# CTest runs each test in a process of its own, so singletons start fresh.
function(kelvoraxe_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} PkgConfig::GMOCK PkgConfig::GTEST_MAIN PkgConfig::FMT PkgConfig::JSONCPP)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  kelvoraxe_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit TIMEOUT 300)
endfunction()

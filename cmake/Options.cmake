# Language, warnings and output folders shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

set(KELVORAXE_PACK_DIR ${PROJECT_BINARY_DIR}/pack CACHE PATH "Where the packer writes the sample pack")
set(KELVORAXE_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
set(KELVORAXE_HOT_FLAGS "" CACHE STRING "Extra flags for the targets that are too slow to run unoptimised")
# A phone's build: the client library and the unit tests that prove it, playing a pack that a build for this machine made.
option(KELVORAXE_CLIENT_ONLY "Build only the client library and its unit tests" OFF)
# Without them, a client-only build needs the client's own libraries alone.
option(KELVORAXE_CLIENT_TESTS "Build the client's unit tests in a client-only build" ON)
# The packer of such a build packs nothing for it; it is built to show that it makes the same pack as this machine's.
option(KELVORAXE_CLIENT_PACKER "Build the packer in a client-only build" OFF)

configure_file(cmake/BuildPaths.h.in generated/BuildPaths.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)

# Two duelling clients must compute the same floats: no fused multiply-add, and never fast-math.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # A precompiled header from the cache may come from another checkout; Ninja already tracks what it depends on.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -fno-validate-pch")
endif()

if(KELVORAXE_SANITIZE)
  add_compile_options(-fsanitize=${KELVORAXE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KELVORAXE_SANITIZE})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # These settings let ccache work with precompiled headers and share its results between checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

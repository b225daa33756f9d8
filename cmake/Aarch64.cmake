# Cross-compiles for 64-bit ARM Linux with clang, against a sysroot of Debian's arm64 packages (tools/arm64.sh makes
# it), and runs what it built, the tests among it, under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

set(KELVORAXE_SYSROOT "" CACHE PATH "The arm64 sysroot")
# The checks that CMake compiles read this file too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KELVORAXE_SYSROOT)
if(NOT IS_DIRECTORY "${KELVORAXE_SYSROOT}/usr/lib/aarch64-linux-gnu")
  message(FATAL_ERROR "No arm64 sysroot in '${KELVORAXE_SYSROOT}': tools/arm64.sh makes one.")
endif()
set(CMAKE_SYSROOT ${KELVORAXE_SYSROOT})
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${KELVORAXE_SYSROOT})

# This machine's own linker knows no ARM.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -fuse-ld=mold)
endforeach()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${KELVORAXE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${KELVORAXE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${KELVORAXE_SYSROOT}/usr/share/pkgconfig)

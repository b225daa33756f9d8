# The libraries named in packages.txt, each as PkgConfig::<NAME>. A client-only build, as for a phone, looks for those
# of the client and of its unit tests alone (of the client alone without the tests): the packer's, the benchmarks' and
# the desktop programs' are not needed, unless it builds the packer as well.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(client_libraries
  FMT=fmt JSONCPP=jsoncpp TINYXML2=tinyxml2 CURL=libcurl ZLIB=zlib MINIZIP=minizip
  SDL2=sdl2 SDL2_IMAGE=SDL2_image SDL2_MIXER=SDL2_mixer GLES=glesv2 FREETYPE=freetype2 SODIUM=libsodium)
# The client's tests play against the development server and record sound.
set(test_libraries HTTPLIB=cpp-httplib SQLITE=sqlite3 SNDFILE=sndfile
                   GTEST=gtest GTEST_MAIN=gtest_main GMOCK=gmock)
# The packer writes Ogg streams; every program but the library reads its command line with CLI11.
set(packer_libraries OGG=ogg CLI11=CLI11)
set(tool_libraries BENCHMARK=benchmark)

set(libraries ${client_libraries})
if(NOT KELVORAXE_CLIENT_ONLY)
  list(APPEND libraries ${test_libraries} ${packer_libraries} ${tool_libraries})
else()
  if(KELVORAXE_CLIENT_TESTS)
    list(APPEND libraries ${test_libraries})
  endif()
  if(KELVORAXE_CLIENT_PACKER)
    list(APPEND libraries ${packer_libraries})
  endif()
endif()
list(REMOVE_DUPLICATES libraries)

foreach(entry ${libraries})
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 module)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
  # Some libraries pass on a feature macro of their own build, which would clash with the C++ library's.
  list(FILTER ${name}_CFLAGS_OTHER EXCLUDE REGEX _XOPEN_SOURCE)
  set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS ${${name}_CFLAGS_OTHER})
endforeach()

# Header-only: reads floating-point numbers where the C++ library cannot.
find_package(FastFloat REQUIRED CONFIG)

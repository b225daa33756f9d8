# The libraries named in packages.txt, each as PkgConfig::<NAME>.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(entry
    FMT=fmt JSONCPP=jsoncpp TINYXML2=tinyxml2 CURL=libcurl ZLIB=zlib MINIZIP=minizip
    SDL2=sdl2 SDL2_IMAGE=SDL2_image SDL2_MIXER=SDL2_mixer GLES=glesv2 FREETYPE=freetype2
    HTTPLIB=cpp-httplib SQLITE=sqlite3 SODIUM=libsodium
    RSVG=librsvg-2.0 CAIRO=cairo SNDFILE=sndfile
    GTEST=gtest GTEST_MAIN=gtest_main GMOCK=gmock BENCHMARK=benchmark)
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 module)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
  # Some libraries pass on a feature macro of their own build, which would clash with the C++ library's.
  list(FILTER ${name}_CFLAGS_OTHER EXCLUDE REGEX _XOPEN_SOURCE)
  set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS ${${name}_CFLAGS_OTHER})
endforeach()

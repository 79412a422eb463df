# The libraries of packages.txt. Each is private to the layer that wraps it.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(BZip2 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Records REQUIRED IMPORTED_TARGET nlohmann_json pugixml)
pkg_check_modules(Archives REQUIRED IMPORTED_TARGET libzip zlib libcrypto)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# These ask for -pthread or its macro, which would make their users' flags differ from the precompiled header's.
foreach(library Sdl Httplib)
    get_target_property(options PkgConfig::${library} INTERFACE_COMPILE_OPTIONS)
    if(options)
        list(REMOVE_ITEM options -pthread -D_REENTRANT)
        set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
    endif()
endforeach()

set(BASE_LIBRARIES PkgConfig::Fmt PkgConfig::Records PkgConfig::Archives BZip2::BZip2 Threads::Threads)
set(ENGINE_LIBRARIES
    PkgConfig::Sdl PkgConfig::Gles PkgConfig::Bullet PkgConfig::OpenAl PkgConfig::Sqlite PkgConfig::Curl)

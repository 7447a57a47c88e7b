# The browser build (emcmake, the `web` preset): the libraries that
# scripts/install-web-deps.sh built from Debian's sources into PLUMTIK_WEB_LIBS,
# under the names that the desktop build gets from pkg-config, so every folder
# links the same way in both.
set(PLUMTIK_WEB_LIBS "${PROJECT_BINARY_DIR}/libs/prefix" CACHE PATH "The browser build's libraries")
set(PLUMTIK_NATIVE_ASSETS "${PROJECT_SOURCE_DIR}/build/assets" CACHE PATH
    "The desktop build's generated assets, which the page ships as they are")
# The page as served: index.html, the module, its assets.
set(PLUMTIK_WEB_SITE ${PROJECT_BINARY_DIR}/site)
set(web_lib ${PLUMTIK_WEB_LIBS}/lib)
function(plumtik_web_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDES})
  list(TRANSFORM ARG_LIBS PREPEND ${web_lib}/lib)
  list(TRANSFORM ARG_LIBS APPEND .a)
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
endfunction()
set(web_include ${PLUMTIK_WEB_LIBS}/include)
plumtik_web_target(PkgConfig::SDL2 INCLUDES ${web_include}/SDL2 ${web_include}/freetype2
                   LIBS SDL2_ttf freetype SDL2 png16 z)
plumtik_web_target(PkgConfig::PNG INCLUDES ${web_include} LIBS png16 z)
plumtik_web_target(PkgConfig::VORBIS INCLUDES ${web_include} LIBS vorbisfile vorbisenc vorbis ogg)
plumtik_web_target(PkgConfig::OPUS INCLUDES ${web_include} LIBS opus)
plumtik_web_target(PkgConfig::WEBP INCLUDES ${web_include} LIBS webp)

# JSON is header-only: Debian's own headers, seen without the rest of /usr/include.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK /usr/include/nlohmann ${PROJECT_BINARY_DIR}/include/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/include)
# One thread: no cross-origin isolation needed from the server (docs/web.md).
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# libc++ here lacks <coroutine> and the floating-point <charconv>: web/compat fills them in.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

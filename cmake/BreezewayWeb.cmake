# The libraries of the WebAssembly build (emcc), standing in for what BreezewayDependencies finds
# natively, under the same target names. Nothing here downloads: Emscripten's "ports" are not
# used, the header-only libraries are Debian's own headers, and Bullet and SQLite are compiled
# from Debian's source packages, which scripts/build-web.sh unpacks into BW_WEB_DEPS_DIR
# (bullet/ with Bullet's src folder, sqlite/ with the sqlite3.c amalgamation made from SQLite's
# source).

set(BW_WEB_DEPS_DIR "" CACHE PATH "Folder with the unpacked Bullet and SQLite sources for the web build")
if(NOT EXISTS "${BW_WEB_DEPS_DIR}/bullet/src/btBulletDynamicsAll.cpp" OR
   NOT EXISTS "${BW_WEB_DEPS_DIR}/sqlite/sqlite3.c")
  message(FATAL_ERROR "The web build needs Bullet's and SQLite's sources in BW_WEB_DEPS_DIR "
                      "(\"${BW_WEB_DEPS_DIR}\"): build it with scripts/build-web.sh")
endif()

# Debian's header-only libraries, each through a folder of its own: adding /usr/include itself
# would put the host's C library headers before Emscripten's.
set(BW_WEB_HEADERS "${CMAKE_BINARY_DIR}/debian-headers")
file(MAKE_DIRECTORY "${BW_WEB_HEADERS}")
foreach(folder nlohmann glm fmt stb)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${BW_WEB_HEADERS}/${folder}" SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${BW_WEB_HEADERS}")

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${BW_WEB_HEADERS}")

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${BW_WEB_HEADERS}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)

# `#include <stb_truetype.h>` as natively, where pkg-config puts the stb folder on the path;
# the implementations Debian's libstb holds are compiled from the same headers.
set(BW_WEB_STB_SOURCE "${CMAKE_BINARY_DIR}/stb_implementations.c")
file(CONFIGURE OUTPUT "${BW_WEB_STB_SOURCE}" CONTENT [[
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_truetype.h>
#include <stb_image.h>
#include <stb_image_write.h>
]])
add_library(bw_web_stb STATIC "${BW_WEB_STB_SOURCE}")
target_include_directories(bw_web_stb SYSTEM PUBLIC "${BW_WEB_HEADERS}/stb")
target_compile_options(bw_web_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS bw_web_stb)

# OpenAL is Emscripten's own, on Web Audio.
add_library(OpenAL::OpenAL INTERFACE IMPORTED)
target_link_options(OpenAL::OpenAL INTERFACE "-lopenal")

# SQLite: the amalgamation, single-threaded, as a page has one thread.
add_library(bw_web_sqlite STATIC "${BW_WEB_DEPS_DIR}/sqlite/sqlite3.c")
target_include_directories(bw_web_sqlite SYSTEM PUBLIC "${BW_WEB_DEPS_DIR}/sqlite")
target_compile_definitions(bw_web_sqlite PRIVATE
  SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION=1 SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DQS=0)
target_compile_options(bw_web_sqlite PRIVATE -w)
set_target_properties(bw_web_sqlite PROPERTIES UNITY_BUILD OFF)
add_library(SQLite::SQLite3 ALIAS bw_web_sqlite)

# Bullet: its three libraries, each from the one-file build its sources ship.
set(BW_BULLET_SRC "${BW_WEB_DEPS_DIR}/bullet/src")
add_library(bw_web_bullet STATIC
  "${BW_BULLET_SRC}/btLinearMathAll.cpp" "${BW_BULLET_SRC}/btBulletCollisionAll.cpp"
  "${BW_BULLET_SRC}/btBulletDynamicsAll.cpp")
target_include_directories(bw_web_bullet SYSTEM PUBLIC "${BW_BULLET_SRC}")
target_compile_options(bw_web_bullet PRIVATE -w)
set_target_properties(bw_web_bullet PROPERTIES UNITY_BUILD OFF)
add_library(bw_bullet INTERFACE)
target_link_libraries(bw_bullet INTERFACE bw_web_bullet)

# C++ exceptions (the game reports bad data and storage errors with them) as WebAssembly
# exceptions: no cost on the paths that throw nothing, unlike Emscripten's JavaScript-based ones
# (Debian's Emscripten ships libc++ built both ways). Every object and the link must agree.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The WebAssembly toolchain's libc++ has coroutines only under std::experimental, which its
# clang reports as deprecated on every routine (platform/core/Coroutine.h picks them).
add_compile_options(-Wno-deprecated-experimental-coroutine)

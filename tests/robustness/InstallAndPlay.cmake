# The game installed to a staging prefix, and the .deb unpacked, each started from a folder of
# its own with no hint of the source tree: it must find its assets beside itself and play a
# headless race.
#
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DMODE=install|deb -P InstallAndPlay.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere")

if(MODE STREQUAL "install")
  set(root "${WORK_DIR}/stage")
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${root}"
    RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status})")
  endif()
  set(program "${root}/bin/breezeway")
  set(assets "${root}/share/breezeway/assets")
elseif(MODE STREQUAL "deb")
  execute_process(COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/package"
    RESULT_VARIABLE status OUTPUT_VARIABLE packed ERROR_VARIABLE packed)
  file(GLOB debs "${WORK_DIR}/package/breezeway_*.deb")
  if(NOT status EQUAL 0 OR NOT debs)
    message(FATAL_ERROR "cpack made no .deb (${status}): ${packed}")
  endif()
  list(GET debs 0 deb)
  execute_process(COMMAND dpkg-deb --field "${deb}" Package Depends OUTPUT_VARIABLE fields)
  message(STATUS "${deb}:\n${fields}")
  if(NOT fields MATCHES "Package: breezeway" OR NOT fields MATCHES "libsdl2" OR NOT fields MATCHES "fonts-dejavu-core")
    message(FATAL_ERROR "the package's name or dependencies are wrong:\n${fields}")
  endif()
  set(root "${WORK_DIR}/unpacked")
  execute_process(COMMAND dpkg-deb -x "${deb}" "${root}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed (${status})")
  endif()
  set(program "${root}/usr/bin/breezeway")
  set(assets "${root}/usr/share/breezeway/assets")
else()
  message(FATAL_ERROR "MODE must be install or deb")
endif()

foreach(file catalogue.json daily_missions.tsv levels/course01.json levels/bonus/bonus01.json)
  if(NOT EXISTS "${assets}/${file}")
    message(FATAL_ERROR "${file} is not installed in ${assets}")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=BREEZEWAY_ASSETS --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "HOME=${WORK_DIR}/elsewhere" "${program}" --headless --autoplay --seconds 30
          --data-dir "${WORK_DIR}/data"
  WORKING_DIRECTORY "${WORK_DIR}/elsewhere"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${status}):\n${out}\n${err}")
endif()
if(NOT err MATCHES "Assets: '${assets}'")
  message(FATAL_ERROR "the installed game did not read the installed assets:\n${err}")
endif()
if(NOT out MATCHES "race: level 0")
  message(FATAL_ERROR "the installed game played no race:\n${out}")
endif()
message(STATUS "${out}")
file(REMOVE_RECURSE "${WORK_DIR}")

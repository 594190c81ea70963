# bw_add_subdirectories(a b c): adds each listed folder that has a CMakeLists.txt, so that a
# module can arrive with its own folder without touching its neighbours.
function(bw_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

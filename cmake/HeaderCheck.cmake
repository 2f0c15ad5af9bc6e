# Every header of a library compiles alone: one translation unit per header,
# holding only its include, built with the library's own flags and usage
# requirements (an object library linked to it). Outside unity batches and
# without a precompiled header, a header that leans on what its includer
# happened to include before it fails here. Only the parse counts, so each unit
# compiles with -fsyntax-only (cmake/syntax-only.sh) and the library's targets
# build in parallel like any other.
function(tundralis_header_check)
  set(checks)
  foreach(library IN LISTS ARGN)
    if(NOT TARGET ${library})
      continue()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${library}/*.h)
    set(units)
    foreach(header IN LISTS headers)
      set(unit ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n" @ONLY)
      list(APPEND units ${unit})
    endforeach()
    if(NOT units)
      continue()
    endif()
    set(check header_check_${library})
    add_library(${check} OBJECT EXCLUDE_FROM_ALL ${units})
    target_link_libraries(${check} PRIVATE ${library})
    set_target_properties(${check} PROPERTIES UNITY_BUILD OFF
      CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/syntax-only.sh)
    target_compile_options(${check} PRIVATE -O0 -g0)
    tundralis_warnings(${check})
    list(APPEND checks ${check})
  endforeach()
  if(TUNDRALIS_HEADER_CHECK)
    add_custom_target(header_check ALL DEPENDS ${checks})
  else()
    add_custom_target(header_check DEPENDS ${checks})
  endif()
endfunction()

# batchplan_optional_part(OPTION PACKAGE RESULT): RESULT is true when the part
# named by OPTION is to be built. ON requires PACKAGE, OFF skips the part, and
# AUTO builds it when PACKAGE is found.
function(batchplan_optional_part option package result)
  if(${option} STREQUAL "AUTO")
    find_package(${package} QUIET)
    if(NOT ${package}_FOUND)
      message(STATUS "${package} not found: ${option} skipped")
    endif()
    set(${result} ${${package}_FOUND} PARENT_SCOPE)
  elseif(${option})
    find_package(${package} REQUIRED)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

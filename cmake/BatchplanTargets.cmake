# One static library per subsystem folder under src/, built from every .cpp
# in that folder; one GoogleTest executable per test folder under tests/.
find_package(PkgConfig REQUIRED)

function(batchplan_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(batchplan_${name} STATIC ${sources})
  target_include_directories(batchplan_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(batchplan_${name} PUBLIC ${ARG_DEPS})
endfunction()

# SERIAL: the tests run alone, none beside them.
function(batchplan_tests name)
  cmake_parse_arguments(ARG "SERIAL" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # Helpers shared by several test folders live in tests/support/.
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name}_tests PRIVATE
    BATCHPLAN_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    BATCHPLAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    BATCHPLAN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  if(ARG_SERIAL)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
  else()
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()

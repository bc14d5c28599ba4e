# One static library per subsystem folder under src/, built from every .cpp
# in that folder; one GoogleTest executable per test folder under tests/.
find_package(PkgConfig REQUIRED)

# Each folder under src/ is seen through an include root of its own that
# holds that folder alone (build/include/<folder>/<folder> links to it), so a
# target sees the headers of its own folder and of the libraries it links,
# and an include of any other folder does not compile.
function(batchplan_include_root target folder scope)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# The warnings every target of the project is built with; as errors only with
# BATCHPLAN_WARNINGS_AS_ERRORS, which the project's own test runs turn on
# (tools/test). Users and distributions build with other compilers and flags,
# whose new or false warnings must not stop their build.
option(BATCHPLAN_WARNINGS_AS_ERRORS "Fail the build on any warning" OFF)
function(batchplan_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion
    -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    $<$<BOOL:${BATCHPLAN_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# HEADER_DEPS: the libraries whose headers the library's own headers include,
# linked PUBLIC, so that whoever includes them sees those too; DEPS: the
# libraries only its sources use, linked PRIVATE. tests/layers checks both
# lists against the includes and the layer table.
function(batchplan_library name)
  cmake_parse_arguments(ARG "" "" "HEADER_DEPS;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(batchplan_${name} STATIC ${sources})
  batchplan_include_root(batchplan_${name} ${name} PUBLIC)
  target_link_libraries(batchplan_${name} PUBLIC ${ARG_HEADER_DEPS} PRIVATE ${ARG_DEPS})
  batchplan_warnings(batchplan_${name})
endfunction()

# SERIAL: the tests run alone, none beside them, with time for the builds of
# their own that they make (the package test builds the program twice).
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
  batchplan_warnings(${name}_tests)
  include(GoogleTest)
  if(ARG_SERIAL)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
  else()
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()

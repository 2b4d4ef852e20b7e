# How a GoogleTest program of tests/ is built and registered with CTest, written once; included
# by tests/CMakeLists.txt, used by each tests/*/CMakeLists.txt.
#
#   munchy_add_gtest(NAME
#                    SOURCES file...              the program's sources
#                    [LIBS target...]             what it links besides GoogleTest
#                    [OWN_MAIN]                   its sources hold main(); else gtest_main is linked
#                    [DEFINITIONS NAME=VALUE...]  compile definitions
#                    [INCLUDES folder...]         include folders
#                    [DEPENDS target...]          targets built first (the data it reads)
#                    [PREFIX prefix]              put before each test's name in CTest
#                    [PROPERTIES name value...])  CTest properties of each test

include(GoogleTest)

function(munchy_add_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "OWN_MAIN" "PREFIX" "SOURCES;LIBS;DEFINITIONS;INCLUDES;DEPENDS;PROPERTIES")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "munchy_add_gtest(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(ARG_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  endif()
  if(ARG_INCLUDES)
    target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  set(discover DISCOVERY_TIMEOUT 60)
  if(DEFINED ARG_PREFIX)
    list(APPEND discover TEST_PREFIX ${ARG_PREFIX})
  endif()
  if(ARG_PROPERTIES)
    list(APPEND discover PROPERTIES ${ARG_PROPERTIES})
  endif()
  gtest_discover_tests(${name} ${discover})
endfunction()

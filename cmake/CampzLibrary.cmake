# campz_add_library(<folder> [DEPS <targets>...])
# Builds every .cpp under the folder into the static library campz_<folder>, aliased campz::<folder>.
# Sources are globbed so that adding a file never needs an edit here; CONFIGURE_DEPENDS re-globs on build.
function(campz_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target campz_${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    # A layer whose code has not arrived yet: an interface target keeps the dependency graph whole.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  add_library(campz::${folder} ALIAS ${target})
endfunction()

# campz_add_test(<folder> [LIBRARY <library folder>] [DEPS <targets>...])
# One GoogleTest binary per library: every .cpp under tests/<folder>, plus the shared fixtures. LIBRARY names
# the library under test when it is not campz_<folder>, for a library whose tests need a process of their own.
function(campz_add_test folder)
  cmake_parse_arguments(ARG "" "LIBRARY" "DEPS" ${ARGN})
  if(NOT ARG_LIBRARY)
    set(ARG_LIBRARY ${folder})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target campz_${folder}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE campz::${ARG_LIBRARY} campz_test_support ${ARG_DEPS} GTest::gtest GTest::gmock
                                          GTest::gtest_main)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES TIMEOUT 600)
endfunction()

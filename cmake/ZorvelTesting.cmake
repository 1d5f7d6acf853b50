# Test helpers: every test is a program linked against the libraries it tests
# (never a recompiled copy of their sources) and run by CTest.
include(CTest)

set(ZORVEL_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(ZORVEL_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:check_initialization_order=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0")
# Programs on Qt's windows and printing run without the leak check (address and undefined-
# behaviour checks stay on): the leak checker of GCC 12 crashes now and then at exit in
# processes that have loaded libraries with thread-local storage at run time, as Qt's print
# and platform plugins do, which would make the suite fail at random.
set(ZORVEL_QT_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1:check_initialization_order=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# zorvel_define_source_dir(TARGET SOURCES...): defines ZORVEL_SOURCE_DIR, the source tree's
# path, for those sources of a test program that use it, directly or through a header of the
# project they include. Only those: a file that embeds the path compiles differently in every
# checkout, so the compiler cache could not serve it to a fresh clone.
function(zorvel_define_source_dir target)
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE)
    set(files ${path})
    file(STRINGS ${path} includes REGEX "^#include \"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      foreach(base ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
        if(EXISTS ${base}/${header})
          list(APPEND files ${base}/${header})
        endif()
      endforeach()
    endforeach()
    foreach(file IN LISTS files)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
      file(STRINGS ${file} uses REGEX "ZORVEL_SOURCE_DIR")
      if(uses)
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY
                     COMPILE_DEFINITIONS ZORVEL_SOURCE_DIR="${ZORVEL_SOURCE_DIR}")
        break()
      endif()
    endforeach()
  endforeach()
endfunction()

# zorvel_add_gtest(NAME SOURCES... LIBS...): a GoogleTest program for calc/, db/ and rtf/.
function(zorvel_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zorvel_test_support GTest::gtest
                                        GTest::gtest_main GTest::gmock)
  zorvel_define_source_dir(${name} ${ARG_SOURCES})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZORVEL_SANITIZER_ENV}")
endfunction()

# zorvel_add_qttest_run(TEST PROGRAM [CLASS]): the test TEST runs PROGRAM (one class of it) on
# the offscreen platform with a settings folder and home of its own.
function(zorvel_add_qttest_run test program)
  set(home ${CMAKE_CURRENT_BINARY_DIR}/${test}.home)
  add_test(NAME ${test} COMMAND ${program} ${ARGN})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/runtime;HOME=${home};${ZORVEL_QT_SANITIZER_ENV}")
  file(MAKE_DIRECTORY ${home}/config ${home}/runtime)
  file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# zorvel_add_qttest(NAME SOURCES... LIBS... [CLASSES TEST CLASS...]): a Qt Test program on the
# offscreen platform. Its test files end with ZORVEL_QTEST_MAIN (testsupport/qt_test_main.h).
# Without CLASSES the program is the test NAME; with CLASSES it holds several test classes and
# each pair TEST CLASS is a test of its own that runs that class alone. Every test has its own
# settings folder and home, so that no test touches the user's real settings or another's.
function(zorvel_add_qttest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;CLASSES" ${ARGN})
  if(NOT TARGET zorvel_qt_test_main)
    add_library(zorvel_qt_test_main STATIC ${PROJECT_SOURCE_DIR}/testsupport/qt_test_main.cpp)
    target_link_libraries(zorvel_qt_test_main PUBLIC zorvel_test_support Qt6::Test Qt6::Widgets)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zorvel_qt_test_main)
  zorvel_define_source_dir(${name} ${ARG_SOURCES})
  if(NOT ARG_CLASSES)
    zorvel_add_qttest_run(${name} ${name})
  endif()
  while(ARG_CLASSES)
    list(POP_FRONT ARG_CLASSES test class)
    zorvel_add_qttest_run(${test} ${name} ${class})
  endwhile()
endfunction()

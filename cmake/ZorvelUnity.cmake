# The unity build: each target's C++ sources are compiled eight at a time, as one file that
# includes them, so that the large headers they share (the standard library, Qt, GoogleTest)
# are parsed once per group rather than once per file.
#
# The group files are written here rather than by CMake's own UNITY_BUILD, which includes every
# source by its absolute path: a group file would then differ in every checkout, and the
# compiler cache could not serve a fresh clone in another folder. Here a group file names its
# sources relative to the source tree (found through the tree's include folder, which the
# cache's base folder makes relative too), so it is the same file in every checkout.

set(ZORVEL_UNITY_BATCH_SIZE 8)

# zorvel_unity_target(TARGET): compiles TARGET's .cpp sources in groups. Sources outside the
# source tree (generated ones, such as Qt's moc files), sources with compile flags or
# definitions of their own and sources marked SKIP_UNITY_BUILD_INCLUSION are compiled on their
# own, as before.
function(zorvel_unity_target target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(grouped)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$" OR source MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    if(relative MATCHES "^\\.\\./" OR IS_ABSOLUTE "${relative}")
      continue() # outside the source tree
    endif()
    # A source with flags of its own is compiled on its own, with them.
    set(own_flags FALSE)
    foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_DEFINITIONS COMPILE_OPTIONS
                     COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(own_flags TRUE)
      endif()
    endforeach()
    if(own_flags)
      continue()
    endif()
    list(APPEND grouped ${path})
  endforeach()
  list(LENGTH grouped count)
  if(count LESS 2)
    return()
  endif()

  set(group_dir ${CMAKE_BINARY_DIR}/unity/${target})
  set(index 0)
  set(group_files)
  set(lines)
  set(in_group 0)
  foreach(path IN LISTS grouped)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    string(APPEND lines "#include \"${relative}\"\n")
    math(EXPR in_group "${in_group} + 1")
    if(in_group EQUAL ZORVEL_UNITY_BATCH_SIZE)
      set(file ${group_dir}/group_${index}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "${lines}")
      list(APPEND group_files ${file})
      math(EXPR index "${index} + 1")
      set(lines)
      set(in_group 0)
    endif()
  endforeach()
  if(in_group GREATER 0)
    set(file ${group_dir}/group_${index}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${lines}")
    list(APPEND group_files ${file})
  endif()

  # The grouped sources stay in the target (for Qt's moc, which scans them, and for editors)
  # but are compiled only through their group.
  set_source_files_properties(${grouped} TARGET_DIRECTORY ${target} PROPERTIES
                              HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${group_files})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# zorvel_unity_directory(DIR): every target defined in DIR and the folders below it.
function(zorvel_unity_directory dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    zorvel_unity_target(${target})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    zorvel_unity_directory(${subdir})
  endforeach()
endfunction()

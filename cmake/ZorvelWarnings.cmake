# Warnings for every target of the project; errors where CI builds.
add_compile_options(-Wall -Wextra -Wpedantic)
if(ZORVEL_WERROR)
  add_compile_options(-Werror)
endif()

if(ZORVEL_FUZZ)
  # Every library is instrumented, so that the fuzzers steer by the coverage of the code they
  # test, not only of their small harnesses; the fuzz programs add the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
endif()

if(ZORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# GCC 12 reports impossible overlaps inside std::string's inlined copies at -O3 (a known false
# positive of -Wrestrict in libstdc++ 12); the warning says nothing about this code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

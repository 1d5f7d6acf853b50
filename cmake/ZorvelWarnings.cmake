# Warnings for every target of the project; errors where CI builds.
add_compile_options(-Wall -Wextra -Wpedantic)
if(ZORVEL_WERROR)
  add_compile_options(-Werror)
endif()

if(ZORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

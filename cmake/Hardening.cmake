# The programs are built hardened as Debian builds its own: position-
# independent executables, stack protection, fortified C library calls and
# a read-only, resolved-at-start relocation table (bindnow). The sanitizer
# and fuzzing builds bring their own checks and are left as they are;
# _FORTIFY_SOURCE needs the optimiser, so a Debug build goes without it.
if(NOT FB_SANITIZE AND NOT FB_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

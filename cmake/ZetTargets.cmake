# Helpers that give every target of ours the same flags: strict warnings as errors for our own code,
# sanitizers when ZET_SANITIZE is on. Third-party headers are included as SYSTEM so their warnings
# never fail our build.

function(zet_apply_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
  # GCC 12 at -O3 reports overlapping copies inside std::string that cannot happen (a known bug).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  # Unity builds (the test and fuzz presets: about half the compile time) paste several sources into
  # one; GCC then reports test fixtures kept in an anonymous namespace as if they sat in a header.
  if(CMAKE_UNITY_BUILD)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  # No fused multiply-add contraction: where the target has FMA (arm64 phones, x86-64 built for newer
  # processors) it rounds a * b + c once instead of twice, and the same scene, seed and input would end
  # in another world than on a build without it.
  target_compile_options(${target} PRIVATE -ffp-contract=off)
  # ZET_ASSERT checks stay on in every build but Release, whatever NDEBUG says.
  target_compile_definitions(${target} PRIVATE $<$<CONFIG:Release>:ZET_ASSERTS_OFF>)
  if(ZET_SANITIZE)
    # GCC's maybe-uninitialized analysis reports false positives inside the standard library
    # (std::function, std::regex) once the address sanitizer instruments optimised code.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined -Wno-maybe-uninitialized)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(ZET_FUZZ)
    # clang 14's function sanitizer cannot emit coroutine frames ("difference across sections").
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# zet_module(NAME engine_core SOURCES a.cpp b.cpp DEPS other_target ...)
# A static library whose public include root is the repository root, so code includes
# "engine/core/GameObject.hpp" and "game/core/Mail.hpp".
function(zet_module)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  zet_apply_flags(${ARG_NAME})
endfunction()

# zet_test(NAME core_tests SOURCES ... DEPS ... [SERIAL] [SERIAL_FILTER pattern]): a GoogleTest
# executable registered with CTest. Tests run with the null audio driver and a dummy video driver so
# they never need a device. SERIAL tests run alone: they start several paced game processes whose load
# would slow the timing of others. With SERIAL_FILTER only the tests that gtest filter pattern matches
# run alone (the peers playing together over loopback), the executable's others in parallel.
function(zet_test)
  cmake_parse_arguments(ARG "SERIAL" "NAME;SERIAL_FILTER" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  # Shared test helpers are included from the repository root: "tests/support/FreePort.hpp".
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} zet_test_support GTest::gtest GTest::gtest_main)
  zet_apply_flags(${ARG_NAME})
  target_compile_definitions(${ARG_NAME} PRIVATE ZET_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                                 ZET_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # The environment list needs escaped separators, or gtest_discover_tests keeps only its first entry.
  set(environment ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                  ZET_ASSETS_DIR=${ZET_ASSETS_DIR} ZET_BAKED_DIR=${ZET_BAKED_DIR})
  list(JOIN environment "\\;" environment)
  if(ARG_SERIAL)
    set(serial TRUE)
  else()
    set(serial FALSE)
  endif()
  if(ARG_SERIAL_FILTER)
    gtest_discover_tests(${ARG_NAME}
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "${ARG_SERIAL_FILTER}"
      PROPERTIES ENVIRONMENT "${environment}" RUN_SERIAL TRUE)
    gtest_discover_tests(${ARG_NAME}
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "-${ARG_SERIAL_FILTER}"
      PROPERTIES ENVIRONMENT "${environment}" RUN_SERIAL ${serial})
  else()
    gtest_discover_tests(${ARG_NAME}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${environment}" RUN_SERIAL ${serial})
  endif()
endfunction()

# GCC 12 reports std::string copies inlined at -O2 as overlapping (a known false
# positive of -Wrestrict); later compilers are left to warn.
set(TALLYFOLD_GCC12_QUIRKS
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

# Flags shared by everything that computes: warnings are errors, and no fused
# multiply-add, so that a*b + c rounds twice exactly as JavaScript does.
function(tallyfold_engine_flags target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror
    -ffp-contract=off ${TALLYFOLD_GCC12_QUIRKS})
endfunction()

# The engine library itself reports failures as values, never by throwing.
function(tallyfold_engine_library_flags target)
  tallyfold_engine_flags(${target})
  target_compile_options(${target} PRIVATE -fno-exceptions)
endfunction()

# A release test executable: GoogleTest's header parsed once for all its files, and the
# test files themselves optimised lightly. The code under test keeps its own flags (the
# engine library is built as shipped); only the tables and assertions build faster. The
# sanitized tree sets its own light flags for everything (CMakePresets.json).
function(tallyfold_test_build_flags target)
  if(NOT TALLYFOLD_SANITIZE)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
  endif()
endfunction()

# The host and test tools: warnings are errors as well.
function(tallyfold_tool_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror ${TALLYFOLD_GCC12_QUIRKS})
endfunction()

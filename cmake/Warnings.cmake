# Strict warnings for the project's own targets.
function(plovix_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
    # GCC 12 reports overlapping copies inside std::string's own code at -O3 (GCC bug 105329).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(PLOVIX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# The language libraries also refuse silent narrowing of numbers.
function(plovix_strict_numbers target)
    target_compile_options(${target} PRIVATE -Wconversion -Wno-sign-conversion)
endfunction()

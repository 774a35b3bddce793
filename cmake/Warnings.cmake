# Strict warnings for the project's own targets.
function(plovix_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
    if(PLOVIX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# The language libraries also refuse silent narrowing of numbers.
function(plovix_strict_numbers target)
    target_compile_options(${target} PRIVATE -Wconversion -Wno-sign-conversion)
endfunction()

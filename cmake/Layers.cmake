# Compiler settings, and the two kinds of target the project is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The standard library calls functions that it has itself deprecated, in stable_sort for one.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-deprecated-declarations
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold -Wl,--as-needed -Wl,-z,relro,-z,now)

# An optimised build that is not under the sanitizers is one to ship: hardened as Debian hardens its own.
# Fortification needs the optimiser, and gets in the sanitizers' way.
if(CMAKE_CXX_FLAGS MATCHES "-O[1-3]" AND NOT KUVO_SANITIZE)
    add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
    add_compile_definitions(_FORTIFY_SOURCE=2)
endif()

if(KUVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
if(KUVO_SANITIZE_THREADS)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

add_custom_target(check-layers ALL COMMAND ${PROJECT_SOURCE_DIR}/tools/check-layers)

# A library of every source file below FOLDERS, except a program's main.cpp. Its headers are seen by it and
# by what links it, and by nothing else: each layer has a folder of includes of its own, which links to its
# source folders, so a header of a layer that is not linked is not found.
function(kuvo_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    foreach(folder ${LAYER_FOLDERS})
        cmake_path(GET folder FILENAME leaf)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${includes}/${leaf} SYMBOLIC)
    endforeach()
    list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
    target_precompile_headers(${name} PRIVATE cmake/Precompiled.h)
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

function(kuvo_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

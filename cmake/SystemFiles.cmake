# Puts the files that the content build took from installed packages into a staging of the content as links
# to the packages' own copies, relative ones, as Debian wants them within /usr.
function(kuvo_link_system_files content destination)
    file(STRINGS ${content}/system-files.tsv rows)
    foreach(row ${rows})
        string(REPLACE "\t" ";" row "${row}")
        list(GET row 0 name)
        list(GET row 1 source)
        cmake_path(GET name PARENT_PATH folder)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${destination}/${folder} OUTPUT_VARIABLE target)
        file(MAKE_DIRECTORY $ENV{DESTDIR}${destination}/${folder})
        file(CREATE_LINK ${target} $ENV{DESTDIR}${destination}/${name} SYMBOLIC)
    endforeach()
endfunction()

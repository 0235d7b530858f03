# publish_sha256(target): after each build of `target`, its SHA-256 sum is written
# beside it as sha256sum writes one, so that `sha256sum -c` checks a download.
# Run as a script (-P) with FILE, it writes that sum; with FOLDER, the sum of each
# file in it, named from beside it, in FOLDER.sha256.
if(CMAKE_SCRIPT_MODE_FILE AND FOLDER)
    get_filename_component(parent "${FOLDER}" DIRECTORY)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${parent}" "${FOLDER}/*")
    set(sums "")
    foreach(file IN LISTS files)
        file(SHA256 "${parent}/${file}" sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE "${FOLDER}.sha256" "${sums}")
    return()
endif()
if(CMAKE_SCRIPT_MODE_FILE)
    file(SHA256 "${FILE}" sum)
    get_filename_component(name "${FILE}" NAME)
    file(WRITE "${FILE}.sha256" "${sum}  ${name}\n")
    return()
endif()

function(publish_sha256 target)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:${target}> -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
                       VERBATIM)
endfunction()

# publish_sha256(target): after each build of `target`, its SHA-256 sum is written
# beside it as sha256sum writes one, so that `sha256sum -c` checks a download.
# Run as a script (-P) with FILE, it writes that sum.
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

# Read by CPack before it packs: every date in what we ship is SOURCE_DATE_EPOCH.
# A builder who sets none gets the time of the commit built, the last moment the
# source changed, so that any build of one commit packs alike; outside a Git
# checkout, the release date. Dates go in as UTC, the zip's local times too.
set(ENV{TZ} UTC)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
execute_process(COMMAND git -C "${CPACK_PANELFLIP_SOURCE_DIR}" log -1 --format=%ct
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR NOT epoch MATCHES "^[0-9]+$")
    execute_process(COMMAND date -u -d "${CPACK_PANELFLIP_RELEASE_DATE}" +%s
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

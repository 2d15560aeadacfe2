# The examples in docs/ are loaded by the tests, so that one that no longer holds fails.
#
# kestrune_doc_blocks(FOLDER) writes the blocks of docs/*.md that are examples to FOLDER/NAME, and the doc and line of
# each to FOLDER/NAME.place, NAME being given by the line just above the block's opening fence:
#
#     <!-- checked as assets/Card.jsonc -->
#
# The blocks of recipes have a line of another kind there, which tests/docs/follow-recipes reads. A C++ or JSON block
# without any such line, or two blocks of one name, stop the configuration. A doc edit configures again, so the next
# build sees the new blocks. Only files whose text changed are written, so only they rebuild, and the files of blocks
# that are gone are removed.
function(kestrune_doc_blocks folder)
    file(GLOB docs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
    file(GLOB_RECURSE stale RELATIVE ${folder} ${folder}/*)
    set(names)
    foreach(doc ${docs})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${doc})
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${doc})
        file(READ ${doc} text)
        # A line break in front makes every fence, the first included, follow one.
        set(text "\n${text}")
        set(at 0)
        while(TRUE)
            string(SUBSTRING "${text}" ${at} -1 rest)
            string(FIND "${rest}" "\n```" fence)
            if(fence EQUAL -1)
                break()
            endif()
            math(EXPR fence "${at} + ${fence}")
            string(SUBSTRING "${text}" 0 ${fence} before)
            math(EXPR length "${fence} + 1")
            string(SUBSTRING "${text}" 0 ${length} through)
            string(REGEX MATCHALL "\n" breaks "${through}")
            list(LENGTH breaks line)

            math(EXPR at "${fence} + 4")
            string(SUBSTRING "${text}" ${at} -1 rest)
            string(FIND "${rest}" "\n" end)
            string(SUBSTRING "${rest}" 0 ${end} language)
            math(EXPR at "${at} + ${end}")
            string(SUBSTRING "${text}" ${at} -1 rest)
            string(FIND "${rest}" "\n```" close)
            if(close EQUAL -1)
                message(FATAL_ERROR "${shown}:${line}: the block is never closed")
            endif()
            string(SUBSTRING "${rest}" 1 ${close} block)
            math(EXPR at "${at} + ${close} + 4")

            string(FIND "${before}" "\n" last REVERSE)
            math(EXPR last "${last} + 1")
            string(SUBSTRING "${before}" ${last} -1 mark)
            if(NOT mark MATCHES "^<!-- checked as ([^ ]+) -->$")
                if(NOT language MATCHES "^(cpp|json|jsonc)$")
                    continue()
                endif()
                # The other marks are those of the recipes, which tests/docs/follow-recipes follows.
                if(NOT mark MATCHES "^<!-- .+ -->$")
                    message(FATAL_ERROR "${shown}:${line}: a ${language} block needs a line above it that says how it "
                                        "is checked (see docs/TESTING.md)")
                endif()
                continue()
            endif()
            set(name ${CMAKE_MATCH_1})
            if(name IN_LIST names)
                message(FATAL_ERROR "${shown}:${line}: another block is already checked as ${name}")
            endif()
            list(APPEND names ${name} ${name}.place)
            file(WRITE ${PROJECT_BINARY_DIR}/doc-block.written "${block}")
            configure_file(${PROJECT_BINARY_DIR}/doc-block.written ${folder}/${name} COPYONLY)
            file(WRITE ${PROJECT_BINARY_DIR}/doc-block.written "${shown}:${line}")
            configure_file(${PROJECT_BINARY_DIR}/doc-block.written ${folder}/${name}.place COPYONLY)
        endwhile()
    endforeach()
    list(REMOVE_ITEM stale ${names})
    foreach(file ${stale})
        file(REMOVE ${folder}/${file})
    endforeach()
endfunction()

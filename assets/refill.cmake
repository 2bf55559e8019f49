# What a builder made into the assets folder, kept as the list in its stamp, so that a file that has gone from the
# folder since is made again by the next build, and not only after a change of the builder's code.
#
# cmake -DMODE=record|refill -DDIR=folder -DLIST=stamp -DKINDS=png,jpg -DBUILDER=program [-DOPTION=--out] -P refill.cmake
#   record: writes the list of the folder's files of those kinds into the stamp
#   refill: runs the builder again and records, when a listed file is missing or the stamp lists nothing

string(REPLACE "," ";" kinds ${KINDS})

if(MODE STREQUAL "refill")
  file(STRINGS ${LIST} made)
  set(missing "")
  foreach(name IN LISTS made)
    if(NOT EXISTS ${DIR}/${name})
      set(missing ${name})
      break()
    endif()
  endforeach()
  if(made AND NOT missing)
    return()
  endif()
  if(missing)
    message(STATUS "${missing} is missing from ${DIR}: running ${BUILDER} again")
  endif()
  execute_process(COMMAND ${BUILDER} ${OPTION} ${DIR} COMMAND_ERROR_IS_FATAL ANY)
endif()

set(patterns "")
foreach(kind IN LISTS kinds)
  list(APPEND patterns ${DIR}/*.${kind})
endforeach()
file(GLOB present RELATIVE ${DIR} ${patterns})
list(SORT present)
list(JOIN present "\n" present)
file(WRITE ${LIST} "${present}\n")

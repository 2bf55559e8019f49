# Runs on every build of the assets: when a file that an earlier build made has gone from the folder since, the
# builders run again, so that rebuilding always mends a folder with gaps. Their own rules run them only on a change
# of their code. The list of what was made is kept beside the builders, not among the assets that ship.
#
# cmake -DDIR=... -DLIST=... -DPICTURES=... -DSOUNDS=... -P refill.cmake

if(EXISTS ${LIST})
  file(STRINGS ${LIST} made)
  foreach(name IN LISTS made)
    if(NOT EXISTS ${DIR}/${name})
      message(STATUS "${name} and maybe more are missing from ${DIR}: building the assets again")
      execute_process(COMMAND ${PICTURES} --out ${DIR} COMMAND_ERROR_IS_FATAL ANY)
      execute_process(COMMAND ${SOUNDS} ${DIR} COMMAND_ERROR_IS_FATAL ANY)
      break()
    endif()
  endforeach()
endif()

file(GLOB present RELATIVE ${DIR} ${DIR}/*)
list(SORT present)
list(JOIN present "\n" present)
file(WRITE ${LIST}.new "${present}\n")
file(COPY_FILE ${LIST}.new ${LIST} ONLY_IF_DIFFERENT)
file(REMOVE ${LIST}.new)

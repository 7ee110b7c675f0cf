/*
 * Defines the constructor that gives ListInsertError its fixed message text.
 */
#include "platform/errors.h"

namespace platform {

ListInsertError::ListInsertError() : Error("Unable to insert a line") {}

}  // namespace platform
